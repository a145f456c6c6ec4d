Blank estimate template
