/*
 * Checks a store that answers writes at once and carries them out later on another store beneath
 * it, here one held in memory. A read through the outer store sees the newest key straight away,
 * but a test must call flush() before it looks at the store beneath. The other tests change the
 * key beneath by hand, make a write fail, and end the outer store with a write still waiting.
 */
#include "keywright/web/background_store.h"
#include "tests/keywright/web/memory_store.h"

#include <gtest/gtest.h>

namespace {

using web::BackgroundStore;
using web::KeptKey;
using web::KeptRead;

KeptKey keyWith(char cipher, char plain) {
    KeptKey kept;
    model::assignLetter(kept.key, cipher, plain);
    return kept;
}

constexpr const char* text = "QEB NRFZH";

TEST(BackgroundStore, AKeyIsReadAtOnceAndWrittenSoonAfter) {
    web_testing::MemoryStore stored;
    BackgroundStore store(stored);
    std::string error;
    KeptKey read;
    EXPECT_EQ(store.read(text, read), KeptRead::None);
    ASSERT_TRUE(store.write(text, keyWith('Q', 't'), error));
    ASSERT_TRUE(store.write(text, keyWith('E', 'h'), error));
    EXPECT_EQ(store.read(text, read), KeptRead::Found);
    EXPECT_EQ(read, keyWith('E', 'h'));
    store.flush();
    ASSERT_EQ(stored.read(text, read), KeptRead::Found);
    EXPECT_EQ(read, keyWith('E', 'h'));
}

TEST(BackgroundStore, WhatAnotherWindowKeptIsNeverWrittenOver) {
    web_testing::MemoryStore stored;
    BackgroundStore store(stored);
    std::string error;
    KeptKey read;
    store.read(text, read);
    ASSERT_TRUE(store.write(text, keyWith('Q', 't'), error));
    store.flush();
    // The terminal workbench keeps its own key for the text.
    ASSERT_TRUE(stored.write(text, keyWith('B', 'e'), error));
    // True means only that the key was taken in. When it is to be written, the store beneath holds
    // B=e and not the Q=t last kept from here, so N=q is dropped.
    ASSERT_TRUE(store.write(text, keyWith('N', 'q'), error));
    store.flush();
    ASSERT_EQ(stored.read(text, read), KeptRead::Found);
    EXPECT_EQ(read, keyWith('B', 'e'));
    // And the other window's key is what is read from now on.
    EXPECT_EQ(store.read(text, read), KeptRead::Found);
    EXPECT_EQ(read, keyWith('B', 'e'));
    // Once read, a key written here replaces it again.
    ASSERT_TRUE(store.write(text, keyWith('N', 'q'), error));
    store.flush();
    stored.read(text, read);
    EXPECT_EQ(read, keyWith('N', 'q'));
}

TEST(BackgroundStore, AFailureIsToldByTheNextWrite) {
    web_testing::MemoryStore stored;
    BackgroundStore store(stored);
    stored.failWrites = true;
    std::string error;
    // This succeeds because the failure is not known yet. The flush makes the write happen, and
    // the next call then reports its error.
    ASSERT_TRUE(store.write(text, keyWith('Q', 't'), error));
    store.flush();
    EXPECT_FALSE(store.write(text, keyWith('Q', 'u'), error));
    EXPECT_EQ(error, "the disk is full");
}

TEST(BackgroundStore, WhatIsWaitingIsWrittenAtTheEnd) {
    web_testing::MemoryStore stored;
    {
        // No flush here: the end of the block destroys the store, which must first bring the last
        // key, Q=z, to the store beneath. That one is declared outside the block and outlives it.
        BackgroundStore store(stored);
        std::string error;
        for (char plain = 'a'; plain <= 'z'; ++plain) {
            store.write(text, keyWith('Q', plain), error);
        }
    }
    KeptKey read;
    ASSERT_EQ(stored.read(text, read), KeptRead::Found);
    EXPECT_EQ(read, keyWith('Q', 'z'));
}

} // namespace
