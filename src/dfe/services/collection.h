// The documents of a component, in order.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dfe/services/document.h"

namespace zarvo::dfe {

/// What is the same for every family. A reference to a document holds until it is deleted or the collection cleared.
class Documents {
 public:
  /// Goes over the documents as `Item`s.
  template <typename Item>
  struct Iterator {
    Item& operator*() const { return static_cast<Item&>(**position); }
    void operator++() { ++position; }
    bool operator==(const Iterator&) const = default;

    std::vector<std::unique_ptr<Document>>::const_iterator position;
  };

  Documents(const Documents&) = delete;
  Documents& operator=(const Documents&) = delete;
  virtual ~Documents() = default;

  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  Iterator<Document> begin() const { return {items_.begin()}; }
  Iterator<Document> end() const { return {items_.end()}; }
  /// Raises for a position that there is not.
  Document& At(std::size_t index) const;
  /// The first document whose key is the digits of `key`; null when there is none.
  Document* Find(std::string_view key) const;
  std::size_t IndexOf(const Document& document) const;

  void Delete(std::size_t index);
  void Clear() { items_.clear(); }

  // Each document in turn; an exception ends the round.
  void GerarXML();
  /// The component keeps the last one's tree alone.
  void GenerateForSigning(const std::function<bool()>& unchanged);
  void Assinar();
  void Validar();
  /// `Erros` gets the messages of those that fail.
  bool VerificarAssinatura(std::string& Erros);
  /// A file name is for a single document: several are saved in its folder, each under its own name.
  bool GravarXML(std::string_view PathNomeArquivo = {});
  /// `KeepOnlyItsOwnProtocol` of each, as before a printer prints them all.
  void KeepOnlyOwnProtocols();

  /// Adds every document of the text, bare or with its protocol, and with `generate` writes each anew. A document that
  /// cannot be read raises and is not added. True when the collection is not empty afterwards.
  bool LoadFromString(std::string_view text, bool generate = false);
  bool LoadFromFile(std::string_view path, bool generate = false);
  /// For a text that the caller gave as a document: one that is empty or no XML at all raises "Não foi possível ler o
  /// XML: " and the reason, one that holds none of the family's documents the list's index message.
  void LoadRequired(std::string_view text);
  /// Adds, when none of that key is here, the document of that key that went out and whose answer has not come, as it
  /// was saved: so a host started again may ask for its situation, and get its record. The one added; else null.
  Document* LoadSent(std::string_view key);
  /// A new document of the family that is in no list: to judge a text that lies on the disk.
  std::unique_ptr<Document> Detached() const { return Make(); }

 protected:
  explicit Documents(Component& owner) : owner_(owner) {}

  virtual std::unique_ptr<Document> Make() const = 0;
  Document& Insert(std::size_t index, std::unique_ptr<Document> document);
  /// Adds a document's message to those of the others, unless it is among them.
  void AddError(std::string& errors, std::string_view error) const;

 private:
  Component& owner_;
  std::vector<std::unique_ptr<Document>> items_;
};

/// `Item` is the family's Document, which is made from the family's component.
template <typename Item, typename FamilyComponent>
class Collection : public Documents {
 public:
  explicit Collection(FamilyComponent& owner) : Documents(owner), owner_(owner) {}

  Item& Add() { return Insert(Count()); }
  Item& Insert(std::size_t index) { return static_cast<Item&>(Documents::Insert(index, Make())); }
  Item& operator[](std::size_t index) const { return static_cast<Item&>(At(index)); }
  Item* Find(std::string_view key) const { return static_cast<Item*>(Documents::Find(key)); }
  Iterator<Item> begin() const { return {Documents::begin().position}; }
  Iterator<Item> end() const { return {Documents::end().position}; }

  /// Adds the document of an INI text or file, with its XML generated. One that cannot be read raises and is not added.
  bool LoadFromIni(std::string_view text_or_path) {
    AddFilled([&](Item& item) { item.LerArqIni(text_or_path); });
    return true;
  }
  /// Of the first document; empty when there is none.
  std::string GerarIni() const { return Empty() ? std::string() : (*this)[0].GerarIni(); }

  /// `Erros` gets the lines of the documents that break a rule.
  bool ValidarRegrasdeNegocios(std::string& Erros) {
    Erros.clear();
    for (Item& item : *this) {
      if (!item.ValidarRegrasdeNegocios()) AddError(Erros, item.ErroRegrasdeNegocios);
    }
    return Erros.empty();
  }

 protected:
  FamilyComponent& Owner() const { return owner_; }

  /// Adds a document that `fill` fills; when that raises, none.
  template <typename Fill>
  void AddFilled(Fill fill) {
    std::unique_ptr<Document> document = Make();
    fill(static_cast<Item&>(*document));
    Documents::Insert(Count(), std::move(document));
  }

 private:
  std::unique_ptr<Document> Make() const override { return std::make_unique<Item>(owner_); }

  FamilyComponent& owner_;
};

}  // namespace zarvo::dfe
