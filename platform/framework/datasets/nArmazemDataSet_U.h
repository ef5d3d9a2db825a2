#pragma once
// The rows of a client dataset, kept by column in the field's own type, so
// that 100,000 rows of a wide table cost little more than their values: an
// integer column is a vector of integers, a text column one buffer with the
// end of each row's text in it, nulls one bit per row. Columns grow by an
// eighth of their size at a time, not double, so a dataset built row by row
// holds little spare room.
//
// Rows are numbered in the order they were added and never move; a deleted
// row keeps its number (the change log needs its values) and the dataset
// decides which rows it shows and in what order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

// A vector may hold more room than its rows (a reservation for more rows
// than came, one grown by doubling). The room is given back when it is more
// than an eighth of the use and a few kilobytes (a small result is not worth
// the copy).
template <class V>
void CompactarSeVale(V& v) {
  const std::size_t sobra = (v.capacity() - v.size()) * sizeof(typename V::value_type);
  if (sobra > 4096 && sobra > v.size() * sizeof(typename V::value_type) / 8) v.shrink_to_fit();
}

class TnColunaArmazem {
 public:
  explicit TnColunaArmazem(TnDefTipo tipo);

  const TnDefTipo& Tipo() const { return tipo_; }
  std::size_t Linhas() const { return linhas_; }

  // A value of another kind is converted to the column's type first
  // (EConvertError when it cannot be).
  void Acrescentar(const TnValor& valor);
  void Escrever(std::size_t linha, const TnValor& valor);
  TnValor Ler(std::size_t linha) const;
  bool EhNulo(std::size_t linha) const { return (nulos_[linha / 64] >> (linha % 64)) & 1u; }
  // Drops the last row (a row whose other values failed to convert).
  void RemoverUltima();
  void Reservar(std::size_t linhas);
  // Gives back what the column holds beyond its rows when that is worth a copy.
  void Compactar();
  void Limpar();

  // Bytes held by the column (capacity, not only use).
  std::size_t Memoria() const;

 private:
  enum class TnForma : std::uint8_t { I16, I32, I64, F64, Dec64, Dec, Texto, Logico };
  static TnForma FormaDe(const TnDefTipo& tipo);
  void MarcarNulo(std::size_t linha, bool nulo);
  void EscreverValor(std::size_t linha, const TnValor& valor);
  void CrescerUm();
  // The bytes of a row's text: its own span of the buffer, or its rewritten value.
  std::string_view Texto(std::size_t linha) const;
  std::uint32_t InicioTexto(std::size_t linha) const { return linha ? fim_[linha - 1] : 0; }
  void EscreverTexto(std::size_t linha, const std::string& bytes);
  std::size_t Reescritos() const;

  TnDefTipo tipo_;
  TnForma forma_;
  std::size_t linhas_ = 0;
  std::vector<std::uint64_t> nulos_;
  std::vector<std::int16_t> i16_;
  std::vector<std::int32_t> i32_;  // integers and dates (days)
  std::vector<std::int64_t> i64_;  // 64-bit, date-times (ms), decimals of up to 18 digits (units)
  std::vector<double> f64_;
  std::vector<TnDecimal> dec_;     // decimals without a declared precision
  std::vector<std::uint32_t> fim_;  // where each row's text ends in texto_ (it starts where the last ended)
  std::vector<char> texto_;         // texts and blobs, row after row (a string's reserve would double)
  // A row's text rewritten to another length (unless the row is the last):
  // its bytes in texto_ stay, unread.
  std::unordered_map<std::size_t, std::string> reescritos_;
  std::vector<std::uint8_t> logico_;
};

class TnArmazemDataSet {
 public:
  void AdicionarColuna(const TnDefTipo& tipo) { colunas_.emplace_back(tipo); }
  std::size_t Colunas() const { return colunas_.size(); }
  std::size_t Linhas() const { return colunas_.empty() ? linhasSemColuna_ : colunas_.front().Linhas(); }

  // A full row, one value per column; gives the new row's number.
  std::size_t Acrescentar(const TnValores& valores);
  TnValor Ler(std::size_t linha, std::size_t coluna) const { return colunas_[coluna].Ler(linha); }
  bool EhNulo(std::size_t linha, std::size_t coluna) const { return colunas_[coluna].EhNulo(linha); }
  void Escrever(std::size_t linha, std::size_t coluna, const TnValor& v) { colunas_[coluna].Escrever(linha, v); }
  TnValores LerLinha(std::size_t linha) const;
  void Reservar(std::size_t linhas);
  void Compactar();
  void Limpar();
  std::size_t Memoria() const;

 private:
  std::vector<TnColunaArmazem> colunas_;
  std::size_t linhasSemColuna_ = 0;
};

}  // namespace fw
