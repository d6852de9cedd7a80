-- The type tables that the reference database and every family database both hold, in one place:
-- reference.sql and template.sql name each where it belongs with a line "@table <name>", and
-- make_databases puts the statement there.

CREATE TABLE [NAME_TYPES] (
    [name_type_id] INTEGER PRIMARY KEY,
    [name_type] STRING(255),
    [name_type_ged] STRING(50),
    [change_date] DATETIME);

CREATE TABLE [DATE_TYPES] (
    [date_type_id] INTEGER PRIMARY KEY,
    [date_type] STRING(255),
    [change_date] DATETIME);

CREATE TABLE [DATE_FORMATS] (
    [date_type_id] INTEGER PRIMARY KEY,
    [date_type] STRING(255),
    [change_date] DATETIME);

CREATE TABLE [Event_Types] (
    [event_type_id] INTEGER PRIMARY KEY,
    [event_type] STRING(255),
    [event_type_ged] STRING(50),
    [referenced_object_type_id] INTEGER,
    [attribute_type_id] INTEGER,
    [single_type] INTEGER,
    [referenced_object_subtype_id] INTEGER,
    [comment_internal] STRING(255),
    [change_date] DATETIME,
    [variants] MEMO);

CREATE TABLE [Countries] (
    [country_id] INTEGER PRIMARY KEY,
    [country] STRING(255),
    [change_date] DATETIME);

CREATE TABLE [Attribute_Types] (
    [attribute_type_id] INTEGER PRIMARY KEY,
    [attribute_type] STRING(255),
    [attribute_type_ged] STRING(50),
    [usage] STRING(255),
    [change_date] DATETIME);
