#include "nEnumTipo_U.h"

#include <charconv>
#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

const char* const kMensagemNamesValues =
    "Utilize somente TINAME ou TIVALUENAME para o evento NamesValues. Revise o código.";

std::string MensagemEnumInvalido(std::string_view argumento) {
  return "O Parâmetro \"" + std::string(argumento) + "\" passado não \r\n corresponde a um Tipo Enumerado";
}

int MotorAtualEnum() {
  TnContextoHost* ctx = TnContextoHost::AtualOuNulo();
  return ctx && ctx->TemConexao() ? ctx->Conexao().PegarTipoCon() : 0;
}

std::vector<std::string> DividirIdentificadores(std::string_view lista) {
  std::vector<std::string> r;
  while (!lista.empty()) {
    std::size_t virgula = lista.find(',');
    r.emplace_back(ApararEspacos(lista.substr(0, virgula)));
    if (virgula == std::string_view::npos) break;
    lista.remove_prefix(virgula + 1);
  }
  return r;
}

namespace {

template <class L>
void ExigirCobertura(const L& lista, std::size_t membros, const char* qual) {
  if (!lista.empty() && lista.size() != membros)
    throw std::logic_error(std::string("Enumeração com ") + std::to_string(membros) + " membros e lista de " + qual +
                           " com " + std::to_string(lista.size()) + " entradas");
}

// The value as the stored-code column shows it in NamesValues.
std::string DoisDigitos(std::int32_t valor) {
  std::string s = std::to_string(valor);
  return valor >= 0 && valor < 10 ? "0" + s : s;
}

// Whole text as an integer (blanks around allowed), like StrToIntDef.
bool LerInteiro(std::string_view texto, std::int32_t& valor) {
  texto = ApararEspacos(texto);
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  if (texto.empty()) return false;
  auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size();
}

}  // namespace

TnInfoEnum::TnInfoEnum(std::vector<std::int32_t> valores, std::vector<std::string> nomes,
                       std::vector<std::string> descricoes, const std::vector<std::string>& identificadores)
    : valores_(std::move(valores)),
      nomes_(std::move(nomes)),
      descricoes_(std::move(descricoes)),
      identificadores_(identificadores) {
  if (identificadores_.size() >= static_cast<std::size_t>(kOrdinalInvalido))
    throw std::logic_error("Enumeração com mais de 255 membros");
  ExigirCobertura(valores_, identificadores_.size(), "valores");
  ExigirCobertura(nomes_, identificadores_.size(), "nomes");
  ExigirCobertura(descricoes_, identificadores_.size(), "descrições");
}

void TnInfoEnum::ExigirMembro(int ordinal) const {
  if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= Quantidade())
    throw EConvertError(MensagemEnumInvalido(std::to_string(ordinal)));
}

int TnInfoEnum::NomeParaOrdinal(std::string_view nome) const {
  if (nome.empty()) return kOrdinalInvalido;
  for (std::size_t i = 0; i < nomes_.size(); ++i)
    if (nomes_[i] == nome) return static_cast<int>(i);
  return kOrdinalInvalido;
}

int TnInfoEnum::ValorParaOrdinal(std::int32_t valor) const {
  if (valor == -1) throw EConvertError(MensagemEnumInvalido("-1"));
  if (valores_.empty())
    return valor >= 0 && static_cast<std::size_t>(valor) < Quantidade() ? valor : kOrdinalInvalido;
  for (std::size_t i = 0; i < valores_.size(); ++i)
    if (valores_[i] == valor) return static_cast<int>(i);
  return kOrdinalInvalido;
}

int TnInfoEnum::ValorParaOrdinal(std::string_view valor, std::int32_t padrao) const {
  std::int32_t n = 0;
  return ValorParaOrdinal(LerInteiro(valor, n) ? n : padrao);
}

std::int32_t TnInfoEnum::OrdinalParaValor(int ordinal) const {
  ExigirMembro(ordinal);
  return valores_.empty() ? ordinal : valores_[static_cast<std::size_t>(ordinal)];
}

std::string TnInfoEnum::Identificador(int ordinal) const {
  ExigirMembro(ordinal);
  return identificadores_[static_cast<std::size_t>(ordinal)];
}

std::string TnInfoEnum::TextoDaLista(const std::vector<std::string>& lista, int ordinal, int tipo) const {
  switch (tipo) {
    case TINAME:
      if (lista.empty()) return Identificador(ordinal);
      ExigirMembro(ordinal);
      return lista[static_cast<std::size_t>(ordinal)];
    case TIIDENTIFICADOR:
      return Identificador(ordinal);
    default:
      return {};
  }
}

std::string TnInfoEnum::Nome(int ordinal, int tipo) const { return TextoDaLista(nomes_, ordinal, tipo); }

std::string TnInfoEnum::Descricao(int ordinal, int tipo) const { return TextoDaLista(descricoes_, ordinal, tipo); }

std::string TnInfoEnum::Info(int ordinal, int tipo) const {
  if (tipo == TIVALUE) return std::to_string(OrdinalParaValor(ordinal));
  return Nome(ordinal, tipo);
}

bool TnInfoEnum::ValoresSeCruzam(const std::vector<int>& a, const std::vector<int>& b) const {
  for (int x : a)
    for (int y : b)
      if (OrdinalParaValor(x) == OrdinalParaValor(y)) return true;
  return false;
}

std::string TnInfoEnum::Implode(const std::vector<int>& ordinais, int tipo, std::string_view separador) const {
  // The separator is followed by one blank ("1; 2"), unless it ends in one.
  std::string entre(separador);
  if (entre.empty() || entre.back() != ' ') entre += ' ';
  std::string r;
  for (std::size_t i = 0; i < ordinais.size(); ++i) {
    if (i > 0) r += entre;
    r += Info(ordinais[i], tipo);
  }
  return r;
}

std::vector<int> TnInfoEnum::Ordinais() const {
  std::vector<int> r;
  if (valores_.empty()) {
    for (std::size_t i = 0; i < Quantidade(); ++i) r.push_back(static_cast<int>(i));
    return r;
  }
  for (std::int32_t v : valores_) r.push_back(ValorParaOrdinal(v));
  return r;
}

std::string TnInfoEnum::NamesValues(const std::vector<int>& ordinais, int tipo) const {
  if (tipo != TINAME && tipo != TIVALUENAME) throw std::invalid_argument(kMensagemNamesValues);
  std::string r;
  for (int o : ordinais.empty() ? Ordinais() : ordinais) {
    std::string valor = DoisDigitos(OrdinalParaValor(o));
    std::string nome = Nome(o, TINAME);
    r += tipo == TINAME ? nome + "=" + valor : valor + " - " + nome + "=" + valor;
    r += "\r\n";
  }
  return r;
}

std::string TnInfoEnum::ValorParaSQL(int ordinal, int tipo, int tipoCon) const {
  switch (tipo) {
    case TIVALUE:
      return fw::ValorParaSQL(TnValor(OrdinalParaValor(ordinal)), tipoCon, TnTipoCampo::Integer);
    case TINAME:
    case TIIDENTIFICADOR:
      return fw::ValorParaSQL(TnValor(Nome(ordinal, tipo)), tipoCon, TnTipoCampo::String);
    default:
      return fw::ValorParaSQL(TnValor(), tipoCon);
  }
}

std::string TnInfoEnum::ValorParaSQL(const std::vector<int>& ordinais, int tipo, int tipoCon) const {
  // An empty list is "(NULL)": "X IN (NULL)" is valid and matches no row.
  if (ordinais.empty()) return fw::ValorParaSQL(TnValores{}, tipoCon);
  std::string r = "(";
  for (std::size_t i = 0; i < ordinais.size(); ++i) {
    if (i > 0) r += ", ";
    r += ValorParaSQL(ordinais[i], tipo, tipoCon);
  }
  return r + ")";
}

bool TnInfoEnum::ValorNaFaixa(std::int32_t valor, std::int32_t minimo, std::int32_t maximo) const {
  if (valor < minimo || valor > maximo) return false;
  for (std::size_t i = 0; i < Quantidade(); ++i)
    if (OrdinalParaValor(static_cast<int>(i)) == valor) return true;
  return false;
}

}  // namespace fw
