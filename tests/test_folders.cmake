# The GoogleTest programs, test_<folder> for each folder of tests, and those
# among them that change the installation settings in the prefix's registry.
set(VOZORA_TEST_FOLDERS common suite locations files process engineering reliability locale model)
set(VOZORA_SETTINGS_TEST_FOLDERS suite locations engineering reliability locale)
