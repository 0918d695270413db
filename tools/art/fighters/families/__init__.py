"""One module for each costume family; every module here is imported and its parts are drawn."""
