#!/usr/bin/perl
# Prints every entry of an index file as "key|record", in the reader's
# order: the interoperability test compares it with the engine's walk.
use strict;
use warnings;
use XBase::Index;

my $file = shift or die "usage: peer_index_read.pl file.ndx\n";
my $index = XBase::Index->new($file) or die XBase::Index->errstr;
$index->prepare_select or die $index->errstr;
while (my @entry = $index->fetch) {
  my ($key, $record) = @entry;
  $key =~ s/ +$//;
  print "$key|$record\n";
}
