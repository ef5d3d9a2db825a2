/*
 * Runs one statement over an output dataset and gives its subclasses what they need to fill it: a
 * guarded cursor loop, one XML document to query, the amounts of the layouts and an optional
 * progress frame. Executar keeps a pointer to the caller's configuration while GerarDados works,
 * and the cursor loop and the XML generation depend on that pointer, so they belong inside a run.
 * The path readers look at whatever document was loaded last, so a statement loads first and reads
 * after, and a second load replaces the first. Layouts are told apart by their version text, which
 * decides the paths of the establishment's groups and of the receipt.
 */
#include "nEFDReinfDemonstrativoEvento_U.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {

using namespace fw;

// ---------------------------------------------------------------- amounts and codes

TnDecimal ValorReinf(std::string_view texto) {
  // Just the outer blanks go: " 0,01 " is read as 0.01, while a blank between digits fails the
  // digit test below and gives 0.
  const auto inicio = texto.find_first_not_of(" \t\r\n");
  if (inicio == std::string_view::npos) return TnDecimal();
  texto = texto.substr(inicio, texto.find_last_not_of(" \t\r\n") - inicio + 1);
  // Digits, then at most one comma with digits after it: nothing else.
  const auto virgula = texto.find(',');
  // Without a comma virgula is npos, and substr then takes the whole text as the integer part.
  const std::string_view inteiros = texto.substr(0, virgula);
  const std::string_view casas = virgula == std::string_view::npos ? std::string_view() : texto.substr(virgula + 1);
  // The unsigned char keeps isdigit defined for bytes above 127. An empty text passes this test,
  // so emptiness has to be checked apart.
  const auto soDigitos = [](std::string_view v) {
    return std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  // At most 15 integer digits and 6 decimals pass. A sign or a point is no digit, so "-5,00" and
  // "1.000,00" give 0; "1,2,3" fails on its decimals "2,3", and "10," on the last condition.
  if (inteiros.empty() || inteiros.size() > 15 || casas.size() > 6 || !soDigitos(inteiros) || !soDigitos(casas) ||
      (virgula != std::string_view::npos && casas.empty()))
    return TnDecimal();
  // The comma becomes a point, so "1234,56" goes on as "1234.56". A text the decimal reader still
  // refuses counts as 0 and raises nothing.
  std::string normal(inteiros);
  if (!casas.empty()) normal += "." + std::string(casas);
  return TnDecimal::LerMaquina(normal).value_or(TnDecimal());
}

std::string CodigoReceitaComHifen(std::string_view codigo) {
  std::string r(codigo);
  // The position is capped at the length because insert throws beyond the end; "12" therefore
  // becomes "12-".
  r.insert(std::min<std::size_t>(4, r.size()), "-");
  return r;
}

TnDecimal CentavosDoCampo(const TnField* campo) {
  // A column the dataset lacks and a column without a value both count as 0.
  if (campo == nullptr || campo->EhNulo()) return TnDecimal();
  return TnDecimal::DeDouble(campo->ComoDouble(), 2);
}

void SomarNoCampo(TnField* campo, const TnDecimal& valor) {
  if (campo == nullptr) return;
  // The sum so far is read back at six places, the most decimals ValorReinf lets through, where
  // CentavosDoCampo would keep cents.
  const TnDecimal atual = campo->EhNulo() ? TnDecimal() : TnDecimal::DeDouble(campo->ComoDouble(), 6);
  campo->DefinirValor(TnValor((atual + valor).ParaDouble()));
}

void EscreverCampo(TnField* campo, const TnValor& valor) {
  if (campo != nullptr) campo->DefinirValor(valor);
}

void EscreverValor(TnField* campo, const TnDecimal& valor) { EscreverCampo(campo, TnValor(valor.ParaDouble())); }

// ---------------------------------------------------------------- life cycle

TnEFDReinfDemonstrativoEvento::TnEFDReinfDemonstrativoEvento(TnClientDataSet& dataSet)
    : FXMLControle(std::make_unique<bookkeeping::TnControleXMLEFDReinf>()), FDataSetEventos(dataSet) {}

TnEFDReinfDemonstrativoEvento::~TnEFDReinfDemonstrativoEvento() = default;

void TnEFDReinfDemonstrativoEvento::Executar(const TnEFDReinfDemonstrativoConfig& config) {
  // Set before anything else, because IniciarProgresso finds the progress frame through it and
  // Configuracao dereferences it. The object is borrowed, so it must outlive the call.
  FConfiguracao = &config;
  IniciarProgresso(PegarMensagemProgresso());
  FDataSetEventos.EmptyDataSet();
  FDataSetEventos.DisableControls();
  try {
    GerarDados();
  } catch (...) {
    // The controls come back on before the error leaves, and the bare throw passes on the same
    // exception with its type and message.
    FDataSetEventos.EnableControls();
    FConfiguracao = nullptr;
    throw;
  }
  FDataSetEventos.EnableControls();
  FConfiguracao = nullptr;
}

void TnEFDReinfDemonstrativoEvento::PercorrerTransacoes(const std::string& sql,
                                                       const std::function<void(TnClientDataSet&)>& passo) {
  // The values carry no names, so the SQL has to use its parameters in this order: company, first
  // day, last day.
  const TnValores parametros{TnValor(Configuracao().FCodigoEmpresa), TnValor(Configuracao().FDataInicial),
                             TnValor(Configuracao().FDataFinal)};
  std::unique_ptr<TnClientDataSet> cursor = ExecutarSQL(sql, TnParametros(parametros));
  try {
    for (cursor->First(); !cursor->Eof(); cursor->Next()) passo(*cursor);
  } catch (...) {
    // The cursor is released here as well as after the loop, so a failing step does not leave it
    // open; the step's error then goes on to Executar.
    DestruirSQL(cursor);
    throw;
  }
  DestruirSQL(cursor);
}

int TnEFDReinfDemonstrativoEvento::TipoConAtual() { return TnContextoHost::Atual().Conexao().PegarTipoCon(); }

// ---------------------------------------------------------------- paths

std::string TnEFDReinfDemonstrativoEvento::MontarXPath(std::string_view caminho) {
  return bookkeeping::TnXmlUtils::MontarXPath(caminho);
}

// An absent element gives an empty text and no error, which PegarNumero turns into 0 and
// FlagRetificacao into "0".
std::string TnEFDReinfDemonstrativoEvento::PegarValor(std::string_view caminho) const {
  return bookkeeping::TnXmlUtils::GetText(FXMLDocument.DocumentElement(), MontarXPath(caminho));
}

std::string TnEFDReinfDemonstrativoEvento::PegarValorNo(const bookkeeping::TnNoXmlRetorno& no,
                                                        std::string_view caminho) const {
  // The dot makes the path relative to the node. MontarXPath begins with "//", which alone would
  // search from the document's root and could return a value of another group.
  return bookkeeping::TnXmlUtils::GetText(no, "." + MontarXPath(caminho));
}

std::vector<bookkeeping::TnNoXmlRetorno> TnEFDReinfDemonstrativoEvento::PegarNos(std::string_view caminho) const {
  return bookkeeping::TnXmlUtils::SelectNodes(FXMLDocument.DocumentElement(), MontarXPath(caminho));
}

std::vector<bookkeeping::TnNoXmlRetorno> TnEFDReinfDemonstrativoEvento::PegarNosNo(
    const bookkeeping::TnNoXmlRetorno& no, std::string_view caminho) const {
  return bookkeeping::TnXmlUtils::SelectNodes(no, "." + MontarXPath(caminho));
}

// ---------------------------------------------------------------- XML of a transaction

std::string TnEFDReinfDemonstrativoEvento::GerarXMLTransacaoSeHouver(std::int64_t codigoTransacao,
                                                                     std::string_view evento, int operacao) {
  // Set at each generation, since the control object is made once in the constructor while each
  // run may name another company.
  FXMLControle->SetCodigoEmpresa(Configuracao().FCodigoEmpresa);
  return FXMLControle->GerarXML(codigoTransacao, std::string(evento), operacao, {}, {}, false);
}

std::string TnEFDReinfDemonstrativoEvento::GerarXMLTransacao(std::int64_t codigoTransacao, std::string_view evento,
                                                             int operacao) {
  std::string xml = GerarXMLTransacaoSeHouver(codigoTransacao, evento, operacao);
  // An empty text from the generator becomes an exception here. A statement that would rather skip
  // such a transaction calls GerarXMLTransacaoSeHouver and tests for empty itself.
  if (xml.empty())
    throw bookkeeping::EnGeracaoXML("O evento " + std::string(evento) + " da transação " +
                                    std::to_string(codigoTransacao) + " da empresa " +
                                    std::to_string(Configuracao().FCodigoEmpresa) +
                                    " não pôde ser gerado: o evento não tem gerador de XML ou seus dados não existem mais.");
  return xml;
}

std::string TnEFDReinfDemonstrativoEvento::DescompactarXMLTransacao(std::string_view armazenado) {
  return bookkeeping::DescompactarXML(armazenado);
}

void TnEFDReinfDemonstrativoEvento::CarregarXMLArmazenado(std::string_view armazenado) {
  CarregarXML(DescompactarXMLTransacao(armazenado));
}

void TnEFDReinfDemonstrativoEvento::CarregarXML(std::string_view xml) { FXMLDocument.LoadXML(xml); }

// ---------------------------------------------------------------- layouts

namespace {
// The xmlns of the document element of a serialised document.
std::string EspacoNomesDaRaizDemonstrativo(std::string_view texto) {
  std::size_t abre = texto.find('<');
  // Steps over the XML declaration, comments and a doctype, whose '<' is followed by '?' or '!',
  // to reach the first real element.
  while (abre != std::string_view::npos && abre + 1 < texto.size() && (texto[abre + 1] == '?' || texto[abre + 1] == '!'))
    abre = texto.find('<', abre + 1);
  if (abre == std::string_view::npos) return {};
  const std::size_t fecha = texto.find('>', abre);
  // The search stays within the start tag, so a namespace declared on a child element is not taken
  // for the root's.
  const std::string_view marca = texto.substr(abre, fecha == std::string_view::npos ? fecha : fecha - abre);
  // The quote is part of the key, so the closing quote looked for is of the same kind. A prefixed
  // declaration such as xmlns:r= does not match, because '=' must follow xmlns at once.
  for (const char aspa : {'"', '\''}) {
    const std::string chave = std::string("xmlns=") + aspa;
    const std::size_t p = marca.find(chave);
    if (p == std::string_view::npos) continue;
    const std::size_t inicio = p + chave.size();
    const std::size_t fim = marca.find(aspa, inicio);
    return std::string(marca.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio));
  }
  return {};
}
}  // namespace

bool TnEFDReinfDemonstrativoEvento::EhLeiaute(std::string_view leiaute) const {
  std::string ns = EspacoNomesDaRaizDemonstrativo(FXMLDocument.Xml());
  // The namespace alone is lowered, so the caller must pass leiaute in lower case, as in
  // "v1_05_01".
  std::transform(ns.begin(), ns.end(), ns.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ns.find(leiaute) != std::string::npos;
}

std::string TnEFDReinfDemonstrativoEvento::PegarCaminhoEstabRetorno(std::string_view texto) const {
  // This version is searched anywhere in texto, the older ones in the root namespace of the loaded
  // document, so texto must be that document's own text. The returned path ends in a dot because
  // PegarValorSob joins group and element without a separator.
  if (texto.find("v2_01_02") != std::string_view::npos) return "evento.retornoEvento.Reinf.evtTotal.infoTotal.ideEstab.";
  if (EhLeiaute("v1_04_00") || EhLeiaute("v1_05_01")) return "evento.Reinf.evtTotal.infoTotal.ideEstab.";
  return "evento.Reinf.evtTotal.infoTotal.";
}

std::string TnEFDReinfDemonstrativoEvento::PegarReciboRetorno(std::string_view texto) const {
  // The older layouts share one receipt path, directly under infoTotal, so they need no test of
  // their own here.
  if (texto.find("v2_01_02") != std::string_view::npos)
    return PegarValor("evento.retornoEvento.Reinf.evtTotal.infoRecEv.nrRecArqBase");
  return PegarValor("evento.Reinf.evtTotal.infoTotal.nrRecArqBase");
}

std::string TnEFDReinfDemonstrativoEvento::PegarReciboTotalContrib(std::string_view texto) const {
  // The path starts at Reinf, which is matched at any depth, so the totals document may be read
  // without the wrapper element that PegarReciboRetorno names.
  if (texto.find("v2_01_02") != std::string_view::npos)
    return PegarValor("Reinf.evtTotalContrib.infoRecEv.nrRecArqBase");
  return PegarValor("Reinf.evtTotalContrib.infoTotalContrib.nrRecArqBase");
}

// ---------------------------------------------------------------- progress

void TnEFDReinfDemonstrativoEvento::IniciarProgresso(const std::string& mensagem) {
  // Outside a run there is no configuration, and then, as with a run that has no frame, nothing is
  // shown.
  TnFraProgresso* progresso = FConfiguracao ? FConfiguracao->FProgresso : nullptr;
  if (progresso == nullptr) return;
  progresso->LimparProgressos();
  progresso->MostrarSimples();
  progresso->IncProgressoTotal(mensagem);
  progresso->SetEhCircular(true);
}

void TnEFDReinfDemonstrativoEvento::AvancarProgresso() {
  TnFraProgresso* progresso = FConfiguracao ? FConfiguracao->FProgresso : nullptr;
  if (progresso != nullptr) progresso->IncProgressoTotal();
}

}  // namespace ostrel
