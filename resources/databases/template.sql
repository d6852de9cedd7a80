-- The template database Databases/velmora_template.mdb, copied as Triborie.mdb into every new
-- family folder: every table of a family with all the columns that the program reads and
-- writes, and no records. Column types are the Jet names of the program's table statements;
-- the database layer maps them to SQLite types, so that texts keep text affinity.

CREATE TABLE [Individuals] (
    [individual_id] INTEGER PRIMARY KEY,
    [number] INTEGER,
    [restriction_id] INTEGER,
    [gender_id] INTEGER,
    [submitter_id] INTEGER,
    [source_id] INTEGER,
    [change_date] DATETIME);

CREATE TABLE [INDIVIDUAL_NAMES] (
    [name_id] INTEGER PRIMARY KEY,
    [individual_id] INTEGER,
    [name_type_id] INTEGER,
    [actual] INTEGER,
    [prefix] STRING(50),
    [given_names] STRING(255),
    [other_names] STRING(255),
    [nickname] STRING(255),
    [fathername] STRING(255),
    [surname_prefix] STRING(50),
    [surname] STRING(255),
    [suffix] STRING(255),
    [alias] STRING(255),
    [valid_from_id] INTEGER,
    [valid_to_id] INTEGER,
    [change_date] DATETIME);

@table NAME_TYPES

CREATE TABLE [Names_Prefix_Suffix] (
    [id] INTEGER,
    [type_id] INTEGER,
    [value] STRING(255),
    [change_date] DATETIME);

CREATE TABLE [Relationships] (
    [relationship_id] INTEGER PRIMARY KEY,
    [relationship_type_id] INTEGER,
    [restriction_id] INTEGER,
    [individual_from_id] INTEGER,
    [individual_to_id] INTEGER,
    [relationship_to_id] INTEGER,
    [relationship_attr_id] INTEGER,
    [actual] INTEGER,
    [submitter_id] INTEGER,
    [source_id] INTEGER,
    [change_date] DATETIME);

-- The kinds of relationships live only in the family database: 1 a partnership (a family),
-- 2 the link of a child to its parents' partnership, 3 any other relationship.
CREATE TABLE [Relationship_Types] (
    [relationship_type_id] INTEGER PRIMARY KEY,
    [relationship_type] STRING(255),
    [change_date] DATETIME);
INSERT INTO [Relationship_Types] ([relationship_type_id], [relationship_type]) VALUES
    (1, 'Family'),
    (2, 'Child'),
    (3, 'Other');

CREATE TABLE [Dates] (
    [date_id] INTEGER PRIMARY KEY,
    [date_type_id] INTEGER,
    [date_format_id] INTEGER,
    [date] DATETIME,
    [date_text] STRING(255),
    [date_time] STRING(50),
    [calendar_type_id] INTEGER,
    [change_date] DATETIME);

@table DATE_TYPES

@table DATE_FORMATS

CREATE TABLE [Events] (
    [event_id] INTEGER PRIMARY KEY,
    [actual] INTEGER,
    [referenced_object_id] INTEGER,
    [referenced_object_type_id] INTEGER,
    [event_type_id] INTEGER,
    [date] STRING(255),
    [date1_id] INTEGER,
    [date2_id] INTEGER,
    [address_id] INTEGER,
    [submitter_id] INTEGER,
    [change_date] DATETIME);

@table Event_Types

CREATE TABLE [Cities] (
    [city_id] INTEGER PRIMARY KEY,
    [city] STRING(255),
    [country_id] INTEGER,
    [change_date] DATETIME);

@table Countries

CREATE TABLE [Addresses] (
    [address_id] INTEGER PRIMARY KEY,
    [address_line] STRING(255),
    [address_line1] STRING(255),
    [address_line2] STRING(255),
    [address_city_id] INTEGER,
    [address_state] STRING(255),
    [address_district] STRING(255),
    [address_postal_code] STRING(255),
    [address_country_id] INTEGER,
    [phone] STRING(255),
    [fax] STRING(255),
    [email] STRING(255),
    [www] STRING(255),
    [change_date] DATETIME);

CREATE TABLE [Attributes] (
    [attribute_id] INTEGER PRIMARY KEY,
    [referenced_object_id] INTEGER,
    [referenced_object_type_id] INTEGER,
    [attribute_type_id] INTEGER,
    [attribute_value_id] INTEGER,
    [attribute_value_user] STRING(255),
    [change_date] DATETIME);

@table Attribute_Types

CREATE TABLE [Attribute_Values] (
    [attribute_value_id] INTEGER PRIMARY KEY,
    [attribute_type_id] INTEGER,
    [attribute_value] STRING(255),
    [attribute_value_ged] STRING(50),
    [resource_id] INTEGER,
    [change_date] DATETIME);

CREATE TABLE [Sources] (
    [source_id] INTEGER PRIMARY KEY,
    [referenced_object_id] INTEGER,
    [referenced_object_type_id] INTEGER,
    [note_id] INTEGER,
    [submitter_id] INTEGER,
    [title] STRING(255),
    [short_title] STRING(255),
    [author] STRING(255),
    [publisher] STRING(255),
    [agency] STRING(255),
    [text] STRING(255),
    [change_date] DATETIME,
    [page] STRING(255),
    [quality] STRING(50),
    [citation_date] STRING(255),
    [citation_text] MEMO,
    [citation_note] MEMO);

CREATE TABLE [Multimedia] (
    [multimedia_id] INTEGER PRIMARY KEY,
    [referenced_object_id] INTEGER,
    [referenced_object_type_id] INTEGER,
    [multimedia_link] MEMO,
    [format] STRING(255),
    [source_id] INTEGER,
    [actual] INTEGER,
    [multimedia_title] STRING(255),
    [multimedia_dateFrom] INTEGER,
    [multimedia_dateTo] INTEGER,
    [multimedia_address] INTEGER,
    [change_date] DATETIME,
    [file_format] STRING(50));

CREATE TABLE [Notes] (
    [note_id] INTEGER PRIMARY KEY,
    [note] MEMO,
    [referenced_object_id] INTEGER,
    [referenced_object_type_id] INTEGER,
    [source_id] INTEGER,
    [submitter_id] INTEGER,
    [change_date] DATETIME);

CREATE TABLE [Submitters] (
    [submitter_id] INTEGER PRIMARY KEY,
    [submitter] STRING(255),
    [change_date] DATETIME);

CREATE TABLE [Witnesses] (
    [witness_id] INTEGER PRIMARY KEY,
    [referenced_object_id] INTEGER,
    [referenced_object_type_id] INTEGER,
    [name_id] INTEGER,
    [gender_id] INTEGER,
    [date1_id] INTEGER,
    [date2_id] INTEGER,
    [address_id] INTEGER,
    [submitter_id] INTEGER,
    [change_date] DATETIME);
