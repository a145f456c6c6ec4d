# The GoogleTest programs, test_<folder> for each folder of tests; those among
# them that change the installation settings in the prefix's registry; and
# those that list the session's processes.
set(VOZORA_TEST_FOLDERS common suite locations files process engineering reliability locale model)
set(VOZORA_SETTINGS_TEST_FOLDERS suite locations engineering reliability locale)
set(VOZORA_DISCOVERY_TEST_FOLDERS process reliability locale)
