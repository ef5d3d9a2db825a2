#include "nArmazemDataSet_U.h"

#include <limits>
#include <stdexcept>

namespace fw {

namespace {

bool MesmoTipo(const TnValor& v, TnTipoCampo tipo) {
  const TnTipoCampo t = v.Tipo();
  switch (tipo) {
    case TnTipoCampo::String:
    case TnTipoCampo::FixedChar:
    case TnTipoCampo::Memo:
      return t == TnTipoCampo::String;
    default:
      return t == tipo;
  }
}

}  // namespace

TnColunaArmazem::TnColunaArmazem(TnDefTipo tipo) : tipo_(tipo), forma_(FormaDe(tipo)) {}

TnColunaArmazem::TnForma TnColunaArmazem::FormaDe(const TnDefTipo& tipo) {
  switch (tipo.tipo) {
    case TnTipoCampo::SmallInt:
      return TnForma::I16;
    case TnTipoCampo::Integer:
    case TnTipoCampo::Date:
      return TnForma::I32;
    case TnTipoCampo::LargeInt:
    case TnTipoCampo::TimeStamp:
      return TnForma::I64;
    case TnTipoCampo::Float:
      return TnForma::F64;
    case TnTipoCampo::FMTBCD:
      return tipo.precisao > 0 && tipo.precisao <= 18 ? TnForma::Dec64 : TnForma::Dec;
    case TnTipoCampo::Boolean:
      return TnForma::Logico;
    case TnTipoCampo::Nulo:  // a column of nulls only: kept as text
    case TnTipoCampo::String:
    case TnTipoCampo::FixedChar:
    case TnTipoCampo::Memo:
    case TnTipoCampo::Blob:
    case TnTipoCampo::Graphic:
      return TnForma::Texto;
  }
  return TnForma::Texto;
}

void TnColunaArmazem::CrescerUm() {
  if (linhas_ % 64 == 0) nulos_.push_back(0);
  switch (forma_) {
    case TnForma::I16: i16_.push_back(0); break;
    case TnForma::I32: i32_.push_back(0); break;
    case TnForma::I64:
    case TnForma::Dec64: i64_.push_back(0); break;
    case TnForma::F64: f64_.push_back(0); break;
    case TnForma::Dec: dec_.emplace_back(); break;
    case TnForma::Texto: inicio_.push_back(0); tamanho_.push_back(0); break;
    case TnForma::Logico: logico_.push_back(0); break;
  }
  ++linhas_;
}

void TnColunaArmazem::Acrescentar(const TnValor& valor) {
  CrescerUm();
  Escrever(linhas_ - 1, valor);
}

void TnColunaArmazem::MarcarNulo(std::size_t linha, bool nulo) {
  const std::uint64_t bit = std::uint64_t{1} << (linha % 64);
  if (nulo)
    nulos_[linha / 64] |= bit;
  else
    nulos_[linha / 64] &= ~bit;
}

void TnColunaArmazem::Escrever(std::size_t linha, const TnValor& valor) {
  if (linha >= linhas_) throw std::out_of_range("Linha fora do conjunto de dados");
  if (valor.EhNulo() || tipo_.tipo == TnTipoCampo::Nulo) {
    MarcarNulo(linha, valor.EhNulo());
    if (!valor.EhNulo()) throw EConvertError("A coluna sem tipo só aceita nulos");
    return;
  }
  // Values usually arrive in the column's own kind (loads, typed fields);
  // anything else goes through the one conversion rule of values.
  if (MesmoTipo(valor, tipo_.tipo) && forma_ != TnForma::Dec64)
    EscreverValor(linha, valor);
  else
    EscreverValor(linha, valor.Converter(tipo_));
  MarcarNulo(linha, false);
}

void TnColunaArmazem::EscreverValor(std::size_t linha, const TnValor& v) {
  switch (forma_) {
    case TnForma::I16: i16_[linha] = static_cast<std::int16_t>(v.ComoInteger()); break;
    case TnForma::I32:
      i32_[linha] = tipo_.tipo == TnTipoCampo::Date ? v.ComoData().Dias() : v.ComoInteger();
      break;
    case TnForma::I64:
      i64_[linha] = tipo_.tipo == TnTipoCampo::TimeStamp ? v.ComoDataHora().Milissegundos() : v.ComoInt64();
      break;
    case TnForma::Dec64:
      i64_[linha] = static_cast<std::int64_t>(v.ComoDecimal(tipo_.escala).Unidades());
      break;
    case TnForma::F64: f64_[linha] = v.ComoDouble(); break;
    case TnForma::Dec: dec_[linha] = v.ComoDecimal(); break;
    case TnForma::Logico: logico_[linha] = v.ComoBoolean() ? 1 : 0; break;
    case TnForma::Texto: {
      const std::string& bytes =
          v.Tipo() == TnTipoCampo::Blob ? v.ComoBlob().bytes : std::get<std::string>(v.Bruto());
      if (texto_.size() + bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("Conjunto de dados grande demais para a memória de textos");
      // A shorter or equal value overwrites its old bytes in place.
      if (bytes.size() <= tamanho_[linha] && tamanho_[linha] > 0) {
        texto_.replace(inicio_[linha], bytes.size(), bytes);
      } else {
        inicio_[linha] = static_cast<std::uint32_t>(texto_.size());
        texto_.append(bytes);
      }
      tamanho_[linha] = static_cast<std::uint32_t>(bytes.size());
      break;
    }
  }
}

TnValor TnColunaArmazem::Ler(std::size_t linha) const {
  if (linha >= linhas_) throw std::out_of_range("Linha fora do conjunto de dados");
  if (EhNulo(linha)) return {};
  switch (forma_) {
    case TnForma::I16: return TnValor(i16_[linha]);
    case TnForma::I32:
      return tipo_.tipo == TnTipoCampo::Date ? TnValor(TnData::DeDias(i32_[linha])) : TnValor(i32_[linha]);
    case TnForma::I64:
      return tipo_.tipo == TnTipoCampo::TimeStamp ? TnValor(TnDataHora::DeMilissegundos(i64_[linha]))
                                                  : TnValor(i64_[linha]);
    case TnForma::Dec64: return TnValor(TnDecimal::DeUnidades(i64_[linha], tipo_.escala));
    case TnForma::F64: return TnValor(f64_[linha]);
    case TnForma::Dec: return TnValor(dec_[linha]);
    case TnForma::Logico: return TnValor(logico_[linha] != 0);
    case TnForma::Texto: {
      std::string bytes = texto_.substr(inicio_[linha], tamanho_[linha]);
      if (tipo_.tipo == TnTipoCampo::Blob || tipo_.tipo == TnTipoCampo::Graphic) return TnValor(TnBlob{std::move(bytes)});
      return TnValor(std::move(bytes));
    }
  }
  return {};
}

void TnColunaArmazem::RemoverUltima() {
  if (linhas_ == 0) return;
  --linhas_;
  MarcarNulo(linhas_, false);
  if (linhas_ % 64 == 0) nulos_.pop_back();
  switch (forma_) {
    case TnForma::I16: i16_.pop_back(); break;
    case TnForma::I32: i32_.pop_back(); break;
    case TnForma::I64:
    case TnForma::Dec64: i64_.pop_back(); break;
    case TnForma::F64: f64_.pop_back(); break;
    case TnForma::Dec: dec_.pop_back(); break;
    case TnForma::Texto: inicio_.pop_back(); tamanho_.pop_back(); break;
    case TnForma::Logico: logico_.pop_back(); break;
  }
}

void TnColunaArmazem::Reservar(std::size_t linhas) {
  nulos_.reserve((linhas + 63) / 64);
  switch (forma_) {
    case TnForma::I16: i16_.reserve(linhas); break;
    case TnForma::I32: i32_.reserve(linhas); break;
    case TnForma::I64:
    case TnForma::Dec64: i64_.reserve(linhas); break;
    case TnForma::F64: f64_.reserve(linhas); break;
    case TnForma::Dec: dec_.reserve(linhas); break;
    case TnForma::Texto: inicio_.reserve(linhas); tamanho_.reserve(linhas); break;
    case TnForma::Logico: logico_.reserve(linhas); break;
  }
}

void TnColunaArmazem::Compactar() {
  CompactarSeVale(nulos_);
  CompactarSeVale(i16_);
  CompactarSeVale(i32_);
  CompactarSeVale(i64_);
  CompactarSeVale(f64_);
  CompactarSeVale(dec_);
  CompactarSeVale(inicio_);
  CompactarSeVale(tamanho_);
  CompactarSeVale(texto_);
  CompactarSeVale(logico_);
}

void TnColunaArmazem::Limpar() {
  *this = TnColunaArmazem(tipo_);
}

std::size_t TnColunaArmazem::Memoria() const {
  return nulos_.capacity() * 8 + i16_.capacity() * 2 + i32_.capacity() * 4 + i64_.capacity() * 8 +
         f64_.capacity() * 8 + dec_.capacity() * sizeof(TnDecimal) + inicio_.capacity() * 4 +
         tamanho_.capacity() * 4 + texto_.capacity() + logico_.capacity();
}

std::size_t TnArmazemDataSet::Acrescentar(const TnValores& valores) {
  if (valores.size() != colunas_.size())
    throw std::invalid_argument("A linha tem " + std::to_string(valores.size()) + " valores para " +
                                std::to_string(colunas_.size()) + " campos");
  const std::size_t linha = Linhas();
  try {
    for (std::size_t i = 0; i < colunas_.size(); ++i) colunas_[i].Acrescentar(valores[i]);
  } catch (...) {
    // Columns already grown by this row are cut back, so rows stay aligned.
    for (auto& c : colunas_)
      if (c.Linhas() > linha) c.RemoverUltima();
    throw;
  }
  if (colunas_.empty()) ++linhasSemColuna_;
  return linha;
}

TnValores TnArmazemDataSet::LerLinha(std::size_t linha) const {
  TnValores v;
  v.reserve(colunas_.size());
  for (const auto& c : colunas_) v.push_back(c.Ler(linha));
  return v;
}

void TnArmazemDataSet::Reservar(std::size_t linhas) {
  for (auto& c : colunas_) c.Reservar(linhas);
}

void TnArmazemDataSet::Compactar() {
  for (auto& c : colunas_) c.Compactar();
}

void TnArmazemDataSet::Limpar() {
  for (auto& c : colunas_) c.Limpar();
  linhasSemColuna_ = 0;
}

std::size_t TnArmazemDataSet::Memoria() const {
  std::size_t total = 0;
  for (const auto& c : colunas_) total += c.Memoria();
  return total;
}

}  // namespace fw
