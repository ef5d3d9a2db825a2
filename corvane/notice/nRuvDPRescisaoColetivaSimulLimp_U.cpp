#include "nRuvDPRescisaoColetivaSimulLimp_U.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMAvisoPrevRescColetFunc_U.h"
#include "nRuvDMAvisoPrevRescColet_U.h"
#include "nSimulacaoRescisao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosRescisaoColetivaSimulLimp{.categoria = menu::kRescisoes,
                                                        .caption = kCaptionRescisaoColetivaSimulLimp,
                                                        .ordem = 150,
                                                        .areaTrabalho = kAreaTrabalhoRescisao,
                                                        .areaTrabalhoNaNuvem = false};

// The screens that show the batches, read again after a clearing.
constexpr const char* kClassesLote[] = {kClasseAvisoPrevRescColet, kClasseConsultaAvisoPrevRescColet,
                                        kClasseAvisoPrevRescColetFunc, kClasseConsultaAvisoPrevRescColetFunc};

// The chosen contracts of the chosen simulation batches (ORIGEM -1) of the
// company: %1 the contract condition on F, %2 the batch condition on A, %3
// the place and union conditions.
constexpr const char* kSQLExcluirContratosLote =
    "DELETE FROM AVISOPREVRESCCOLETFUNC F WHERE F.CODIGOEMPRESA = :pCodigoEmpresa%1 AND EXISTS (SELECT 1 FROM "
    "AVISOPREVRESCCOLET A WHERE A.CODIGOEMPRESA = F.CODIGOEMPRESA AND A.LOTEAVPREVRESCCOLET = "
    "F.LOTEAVPREVRESCCOLET AND A.ORIGEM = -1%2%3)";

// The contract's current place (its latest transfer to an establishment of
// the company), for the establishment and organisation-unit conditions.
constexpr const char* kSQLLocalAtual =
    " AND EXISTS (SELECT 1 FROM FUNCLOCAL FL JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB "
    "= FL.CODIGOESTAB WHERE FL.CODIGOEMPRESA = F.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND "
    "FL.DATATRANSF = (SELECT MAX(L.DATATRANSF) FROM FUNCLOCAL L JOIN ESTAB LE ON LE.CODIGOEMPRESA = "
    "L.CODIGOEMPRESA AND LE.CODIGOESTAB = L.CODIGOESTAB WHERE L.CODIGOEMPRESA = FL.CODIGOEMPRESA AND "
    "L.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR)";

// The contract's union in force at the batch's termination date.
const std::string kSQLSindicatoNaRescisao =
    " AND EXISTS (SELECT 1 FROM FUNCSINDICATO FS WHERE FS.CODIGOEMPRESA = F.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = "
    "F.CODIGOFUNCCONTR AND " +
    CondicaoVigente({.tabela = "FUNCSINDICATO",
                     .coluna = "DATAINICIAL",
                     .linha = "FS",
                     .sub = "S",
                     .chaves = ChavesContrato("FS"),
                     .data = "A.DATARESC"});

constexpr const char* kSQLExcluirLotesVazios =
    "DELETE FROM AVISOPREVRESCCOLET A WHERE A.CODIGOEMPRESA = :pCodigoEmpresa AND A.ORIGEM = -1 AND NOT EXISTS "
    "(SELECT 1 FROM AVISOPREVRESCCOLETFUNC F WHERE F.CODIGOEMPRESA = A.CODIGOEMPRESA AND F.LOTEAVPREVRESCCOLET = "
    "A.LOTEAVPREVRESCCOLET)";

constexpr const char* kSQLContratosDosLotes =
    "SELECT DISTINCT F.CODIGOFUNCCONTR FROM AVISOPREVRESCCOLETFUNC F WHERE F.CODIGOEMPRESA = :pCodigoEmpresa";

// A filter narrowed as the lookups narrow theirs: after " AND " unless blank.
std::string JuntarSimulLimp(std::string_view filtro, std::string_view condicao) {
  std::string texto(filtro);
  if (!ApararEspacos(filtro).empty()) texto += " AND ";
  return texto + std::string(condicao);
}

std::string Substituir(std::string texto, std::string_view marca, const std::string& valor) {
  const std::size_t pos = texto.find(marca);
  if (pos != std::string::npos) texto.replace(pos, marca.size(), valor);
  return texto;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDPRescisaoColetivaSimulLimp::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  TnpqParamItem& empresa = Param(kParamEmpresaSimulLimp);
  if (empresa.EhNulo() && PegarEmpresaAtiva() > 0) empresa.SetAsInteger(PegarEmpresaAtiva());
}

void TnRuvDPRescisaoColetivaSimulLimp::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionRescisaoColetivaSimulLimp);
  p.AddItem(kParamLimpar, "Limpar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Rescisão Normal=0;Rescisão Complementar=1;Rescisão Normal e Complementar=2")
      .SetRequired(true)
      .SetHint("Informe as opções de limpeza");
  p.AddItemEntrada(kParamEmpresaSimulLimp, "Empresa", "CODIGOEMPRESA");
  p.AddItem(kParamLoteSimulLimp, "Lote", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetRequired(true)
      .SetHint("Informe o Lote para efetuar a limpeza.");
  p.AddItem(kParamContratosSimulLimp, "Contrato", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  for (auto [alias, caption] : {std::pair{kParamEstabSimulLimp, "Filial"},
                                std::pair{kParamOrganogramaSimulLimp, "Organograma"},
                                std::pair{kParamSindicatosSimulLimp, "Sindicato"}})
    p.AddItem(alias, caption, {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
        .SetExpressao(TnSlotExpressao::Enabled, std::string("VAZIO(") + kParamContratosSimulLimp + ")");
}

// ---------------------------------------------------------------- the panel

int TnRuvDPRescisaoColetivaSimulLimp::Empresa() const {
  const TnpqParamItem& empresa = Params().Param(kParamEmpresaSimulLimp);
  return empresa.EhNulo() ? 0 : empresa.AsInteger();
}

int TnRuvDPRescisaoColetivaSimulLimp::Limpar() const {
  const TnpqParamItem& limpar = Params().Param(kParamLimpar);
  return limpar.EhNulo() ? -1 : limpar.AsInteger();
}

std::string TnRuvDPRescisaoColetivaSimulLimp::Texto(const char* alias) const {
  return std::string(ApararEspacos(GetControlValues(alias)));
}

const char* TnRuvDPRescisaoColetivaSimulLimp::PerguntaConfirmacao(int limpar) {
  switch (limpar) {
    case kLimparNormal: return kPerguntaLimparNormal;
    case kLimparComplementar: return kPerguntaLimparComplementar;
    case kLimparNormalEComplementar: return kPerguntaLimparNormalEComplementar;
    default: return kPerguntaLimparOutra;
  }
}

// A complementary simulation batch holds the kind of its last run (2 to 5):
// "Rescisão Complementar" offers all of them.
std::string TnRuvDPRescisaoColetivaSimulLimp::FiltroLookupLote(std::string_view filtro) const {
  std::string condicao = " (Origem = -1)";
  if (Limpar() == kLimparNormal) condicao += " AND (Estado = 1)";
  if (Limpar() == kLimparComplementar) condicao += " AND (Estado > 1)";
  return JuntarSimulLimp(filtro, condicao);
}

std::string TnRuvDPRescisaoColetivaSimulLimp::FiltroLookupContrato(std::string_view filtro) const {
  TnParametros valores{{"pCodigoEmpresa", Empresa()}};
  const std::string sql =
      kSQLContratosDosLotes + Condicao(kParamLoteSimulLimp, "F.LOTEAVPREVRESCCOLET", kInclusaoInteiro, valores);
  std::vector<std::int64_t> contratos;
  const auto cur = ExecutarSQLRO(sql, valores);
  for (cur->First(); !cur->Eof(); cur->Next()) contratos.push_back(cur->FieldByName("CODIGOFUNCCONTR").ComoInteger());
  if (contratos.empty()) return std::string(filtro);
  return JuntarSimulLimp(filtro, FilterInterval("CodigoFuncContr", MontarInclusion(contratos), false));
}

std::string TnRuvDPRescisaoColetivaSimulLimp::Condicao(const char* alias, const char* coluna, int tipo,
                                                       TnParametros& valores) const {
  try {
    return CondicaoIntervalo(coluna, Texto(alias), tipo, alias, valores);
  } catch (const std::invalid_argument& e) {
    throw EnParam(alias, e.what());
  }
}

// ---------------------------------------------------------------- the run

void TnRuvDPRescisaoColetivaSimulLimp::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  TnParametros valores;
  for (auto [alias, tipo] : {std::pair{kParamLoteSimulLimp, kInclusaoInteiro},
                             std::pair{kParamContratosSimulLimp, kInclusaoInteiro},
                             std::pair{kParamEstabSimulLimp, kInclusaoInteiro},
                             std::pair{kParamOrganogramaSimulLimp, kInclusaoTexto},
                             std::pair{kParamSindicatosSimulLimp, kInclusaoInteiro}})
    Condicao(alias, "X", tipo, valores);
}

void TnRuvDPRescisaoColetivaSimulLimp::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  if (nMessageDlg(PerguntaConfirmacao(Limpar()), TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) Abort();
}

void TnRuvDPRescisaoColetivaSimulLimp::Executar() {
  TnDMPowerParam::Executar();
  TnParametros valores{{"pCodigoEmpresa", Empresa()}};
  const std::string contratos = Condicao(kParamContratosSimulLimp, "F.CODIGOFUNCCONTR", kInclusaoInteiro, valores);
  std::string localESindicato;
  if (contratos.empty()) {
    const std::string local = Condicao(kParamEstabSimulLimp, "E.CODIGOESTAB", kInclusaoInteiro, valores) +
                              Condicao(kParamOrganogramaSimulLimp, "FL.CLASSIFORGAN", kInclusaoTexto, valores);
    const std::string sindicato = Condicao(kParamSindicatosSimulLimp, "FS.CODIGOSIND", kInclusaoInteiro, valores);
    // A contract without a place or a union is left out only by a condition on it.
    if (!local.empty()) localESindicato += kSQLLocalAtual + local + ")";
    if (!sindicato.empty()) localESindicato += kSQLSindicatoNaRescisao + sindicato + ")";
  }
  const std::string lotes = Condicao(kParamLoteSimulLimp, "A.LOTEAVPREVRESCCOLET", kInclusaoInteiro, valores);

  std::string sql = Substituir(kSQLExcluirContratosLote, "%1", contratos);
  sql = Substituir(sql, "%2", lotes);
  sql = Substituir(sql, "%3", localESindicato);
  const std::int64_t simulacoes = ExecutarSQLDireto(sql, valores);
  const std::int64_t lotesRemovidos = ExecutarSQLDireto(kSQLExcluirLotesVazios, {{"pCodigoEmpresa", Empresa()}});
  ExcluirSimulacoesSemLote();

  if (simulacoes > 0) {
    Mensagens().AddConfirmacao(kMsgSimulacoesRemovidas + std::to_string(simulacoes));
    if (lotesRemovidos > 0) Mensagens().AddConfirmacao(kMsgLotesRemovidos + std::to_string(lotesRemovidos));
    Mensagens().AddConfirmacao(kMsgExclusaoExecutada);
  } else {
    Mensagens().AddAviso(kMsgNenhumRegistroExcluido);
  }
}

// After the commit, so that the screens read what the clearing left; a
// failed run changed nothing they show.
void TnRuvDPRescisaoColetivaSimulLimp::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  if (EhCloud()) return;
  for (const char* classe : kClassesLote) AtualizarDM(classe, Empresa());
}

}  // namespace corvane

namespace nRuvDPRescisaoColetivaSimulLimp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPRescisaoColetivaSimulLimp>(
                                           corvane::kFatosRescisaoColetivaSimulLimp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPRescisaoColetivaSimulLimp_U
