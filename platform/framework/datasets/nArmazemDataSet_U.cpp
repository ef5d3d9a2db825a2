#include "nArmazemDataSet_U.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace fw {

namespace {

// Room for `mais` more, growing by an eighth: doubling leaves up to half of
// a column spare, an eighth at most a ninth (for some eight times the
// copying, a few bytes per value).
template <class V>
void AbrirEspaco(V& v, std::size_t mais = 1) {
  if (v.size() + mais <= v.capacity()) return;
  v.reserve(std::max(v.size() + mais, v.capacity() + v.capacity() / 8 + 16));
}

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
  if (linhas_ % 64 == 0) {
    AbrirEspaco(nulos_);
    nulos_.push_back(0);
  }
  const auto mais = [](auto& v, auto zero) {
    AbrirEspaco(v);
    v.push_back(zero);
  };
  switch (forma_) {
    case TnForma::I16: mais(i16_, std::int16_t{0}); break;
    case TnForma::I32: mais(i32_, std::int32_t{0}); break;
    case TnForma::I64:
    case TnForma::Dec64: mais(i64_, std::int64_t{0}); break;
    case TnForma::F64: mais(f64_, 0.0); break;
    case TnForma::Dec: mais(dec_, TnDecimal()); break;
    case TnForma::Texto: mais(fim_, static_cast<std::uint32_t>(texto_.size())); break;
    case TnForma::Logico: mais(logico_, std::uint8_t{0}); break;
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
    case TnForma::Texto:
      EscreverTexto(linha, v.Tipo() == TnTipoCampo::Blob ? v.ComoBlob().bytes : std::get<std::string>(v.Bruto()));
      break;
  }
}

std::string_view TnColunaArmazem::Texto(std::size_t linha) const {
  if (!reescritos_.empty())
    if (auto it = reescritos_.find(linha); it != reescritos_.end()) return it->second;
  return std::string_view(texto_.data() + InicioTexto(linha), fim_[linha] - InicioTexto(linha));
}

// The last row's text is replaced at the buffer's end; another row's in
// place when as long, else kept aside.
void TnColunaArmazem::EscreverTexto(std::size_t linha, const std::string& bytes) {
  if (linha + 1 == linhas_ && (reescritos_.empty() || !reescritos_.count(linha))) {
    const std::uint32_t inicio = InicioTexto(linha);
    if (inicio + bytes.size() > std::numeric_limits<std::uint32_t>::max())
      throw std::length_error("Conjunto de dados grande demais para a memória de textos");
    texto_.resize(inicio);
    AbrirEspaco(texto_, bytes.size());
    texto_.insert(texto_.end(), bytes.begin(), bytes.end());
    fim_[linha] = static_cast<std::uint32_t>(texto_.size());
    return;
  }
  const std::uint32_t inicio = InicioTexto(linha);
  if (fim_[linha] - inicio == bytes.size()) {
    reescritos_.erase(linha);
    std::copy(bytes.begin(), bytes.end(), texto_.begin() + inicio);
  } else {
    reescritos_[linha] = bytes;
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
      std::string bytes(Texto(linha));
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
    case TnForma::Texto:
      texto_.resize(InicioTexto(linhas_));
      fim_.pop_back();
      reescritos_.erase(linhas_);
      break;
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
    case TnForma::Texto: fim_.reserve(linhas); break;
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
  CompactarSeVale(fim_);
  CompactarSeVale(texto_);
  CompactarSeVale(logico_);
}

void TnColunaArmazem::Limpar() {
  *this = TnColunaArmazem(tipo_);
}

// A rewritten text's node and bytes.
std::size_t TnColunaArmazem::Reescritos() const {
  std::size_t total = reescritos_.bucket_count() * sizeof(void*);
  for (const auto& [linha, texto] : reescritos_) total += 4 * sizeof(void*) + texto.capacity();
  return total;
}

std::size_t TnColunaArmazem::Memoria() const {
  return nulos_.capacity() * 8 + i16_.capacity() * 2 + i32_.capacity() * 4 + i64_.capacity() * 8 +
         f64_.capacity() * 8 + dec_.capacity() * sizeof(TnDecimal) + fim_.capacity() * 4 + texto_.capacity() +
         logico_.capacity() + Reescritos();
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
