#include "nRuvDMRescisaoWeb_U.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "nRuvDMRescisao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorJSON_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nHashMovimentacao_U.h"
#include "platform/payroll/rules/nSituacaoFuncionario_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;
using json = nlohmann::json;

namespace {

// The notice days are enabled for an indemnified or partly worked notice
// when the cause's flag for the service at the notice date is 1: under a
// year (the first name) or a year or more (the second).
constexpr const char* kHabilitaDiasAvInden =
    R"(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(CODIGOCAUSA)),IN(AVISOPREVIO,[2,4]),OR([AND([NOT(MAIORIGUAL(DATAAVPREVIO,EXTERNO("FUNCTIMESTAMPADD",[8,1,EXTERNO("PEGARVALORFUNCCONTRATO",[CODIGOEMPRESA,CODIGOFUNCCONTR,"FLD_DATAADM"])]))),IGUAL(EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_AVISOPREVINDEN1"]),1)]),AND([MAIORIGUAL(DATAAVPREVIO,EXTERNO("FUNCTIMESTAMPADD",[8,1,EXTERNO("PEGARVALORFUNCCONTRATO",[CODIGOEMPRESA,CODIGOFUNCCONTR,"FLD_DATAADM"])])),IGUAL(EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_AVISOPREVINDEN2"]),1)])])]))";
constexpr const char* kHabilitaDiasAvReav =
    R"(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(CODIGOCAUSA)),IN(AVISOPREVIO,[2,4]),OR([AND([NOT(MAIORIGUAL(DATAAVPREVIO,EXTERNO("FUNCTIMESTAMPADD",[8,1,EXTERNO("PEGARVALORFUNCCONTRATO",[CODIGOEMPRESA,CODIGOFUNCCONTR,"FLD_DATAADM"])]))),IGUAL(EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_AVISOPREVREAV1"]),1)]),AND([MAIORIGUAL(DATAAVPREVIO,EXTERNO("FUNCTIMESTAMPADD",[8,1,EXTERNO("PEGARVALORFUNCCONTRATO",[CODIGOEMPRESA,CODIGOFUNCCONTR,"FLD_DATAADM"])])),IGUAL(EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_AVISOPREVREAV2"]),1)])])]))";
constexpr const char* kHabilitaAvisoProporcional =
    R"(AND([NOT(VAZIO(CODIGOCAUSA)),IGUAL(EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_AVISOPREVIOPROP"]),1)]))";

}  // namespace

const char* const kExpressaoDataAvisoIndenWeb =
    R"(IF(AND([NOT(VAZIO(DATAAVPREVIO)),NOT(VAZIO(DIASAVINDEN)),NOT(VAZIO(INICIOCONTAGEM))]), EXTERNO("PEGARDATAAVISO",[DATAAVPREVIO,DIASAVINDEN,DIASAVISOTRAB,INICIOCONTAGEM]) ,))";
const char* const kExpressaoDataAvisoReavWeb =
    R"(IF(AND([NOT(VAZIO(DATAAVPREVIO)),NOT(VAZIO(DIASAVREAV)),NOT(VAZIO(INICIOCONTAGEM))]), EXTERNO("PEGARDATAAVISO",[DATAAVPREVIO,DIASAVREAV,DIASAVISOTRAB,INICIOCONTAGEM]) ,))";

// In the order they are given.
const TnExpressaoWebRescisao kExpressoesWebRescisao[] = {
    {"CODIGOPERCALCULO", R"(IN(TIPORESCISAO,[3,5]))", R"(IN(TIPORESCISAO,[3,5]))", nullptr, R"(NOT(IN(TIPORESCISAO,[3,5])))", false},
    {"CONSIDERARHISTSAL", R"(IGUAL(TIPORESCISAO,5))", R"(IGUAL(TIPORESCISAO,5))", R"(IF(DIFERENTE(TIPORESCISAO,1),1,))", nullptr, false},
    {"AVISOPREVIO", R"(AND([OR([VAZIO(CODIGOFUNCCONTR),IGUAL(TIPORESCISAO,1)]),MENORQUE(COMPLEMENTAR,2)]))", nullptr, nullptr, nullptr, false},
    {"CODIGOCAUSA", R"(AND([IGUAL(TIPORESCISAO,1),MENORQUE(COMPLEMENTAR,2)]))", nullptr, nullptr, nullptr, false},
    {"CODIGOSAQUE", nullptr, nullptr, R"(IF(AND([NOT(VAZIO(CODIGOCAUSA))]),EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_CODIGOSAQUE"]),))", nullptr, true},
    {"TIPOAFASTSEFIP", nullptr, nullptr, R"(IF(AND([NOT(VAZIO(CODIGOCAUSA))]),EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_TIPOAFASTSEFIP"]),))", nullptr, true},
    {"TIPOAFASTCAGED", nullptr, nullptr, R"(IF(AND([NOT(VAZIO(CODIGOCAUSA))]),EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_TIPOAFASTCAGED"]),))", nullptr, true},
    {"TIPOAFASTRAIS", nullptr, nullptr, R"(IF(AND([NOT(VAZIO(CODIGOCAUSA))]),EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_TIPOAFASTRAIS"]),))", nullptr, true},
    {"DATAAVPREVIO", R"(AND([DIFERENTE(AVISOPREVIO,3),MENORQUE(COMPLEMENTAR,2)]))", nullptr, nullptr, nullptr, false},
    {"INICIOCONTAGEM", R"(AND([IGUAL(TIPORESCISAO,1),IN(AVISOPREVIO,[1,4]),MENORQUE(COMPLEMENTAR,2)]))", nullptr, R"(IF(AND([IGUAL(AVISOPREVIO,2),IN(FORMSTATE("TnRuvDMRescisao"),["dsEdit","dsInsert"])]),2,INICIOCONTAGEM))", nullptr, true},
    {"NOVOEMPREGOAVPREVIO", R"(NOT(IN(CODIGOCAUSA,[4])))", nullptr, nullptr, nullptr, false},
    {"DISPENSAAVPREVIO", R"(AND([NOT(VAZIO(CODIGOCAUSA)), DIFERENTE(CODIGOCAUSA,2),NOT(IN(EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_CAUSAAFASTHOMOLOGNET"]),["SJ2","JC2"]))]))", nullptr, nullptr, nullptr, false},
    {"JORNADATRABSABCOMPENSEMAFAST", R"(IGUAL(CUMPRIUJORNADAINTEGRALSEMAFAST,1))", nullptr, nullptr, nullptr, false},
    {"DIASAVISOTRAB", R"(IN(AVISOPREVIO,[1,4]))", nullptr, nullptr, R"(AND([DIFERENTE(AVISOPREVIO, 1), DIFERENTE(AVISOPREVIO, 4)]))", true, "FAVPEGARVALORDIASAVISOTRAB"},
    {"DIASAVINDEN", kHabilitaDiasAvInden, nullptr, nullptr, R"(AND([OR([DIFERENTE(AVISOPREVIO, 2),DIFERENTE(CODIGOCAUSA, 2)])]))", true, "FAVPEGARVALORDIASAVINDEN"},
    {"DIASAVREAV", kHabilitaDiasAvReav, nullptr, nullptr, R"(AND([OR([DIFERENTE(AVISOPREVIO, 4),DIFERENTE(CODIGOCAUSA, 4)])]))", true, "FAVPEGARVALORDIASAVREAV"},
    {"DATARESC", R"(AND([IGUAL(TIPORESCISAO,1),MENORQUE(COMPLEMENTAR,2)]))", nullptr, R"(IF(AND([NOT(VAZIO(INICIOCONTAGEM)),NOT(VAZIO(DATAAVPREVIO)),IN(AVISOPREVIO,[1,2,4])]),EXTERNO("FAVPEGARVALORDATARESC" ,[AVISOPREVIO,DIASAVISOTRAB,INICIOCONTAGEM,DATAAVPREVIO]) ,))", nullptr, true},
    {"DATAPGTORESC", nullptr, nullptr, R"(IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(AVISOPREVIO)),NOT(VAZIO(TIPORESCISAO))]),EXTERNO("PEGARDATAPGTORESC",[CODIGOEMPRESA,CODIGOFUNCCONTR,AVISOPREVIO,TIPORESCISAO,CODIGOPERCALCULO,DATARESC]),))", nullptr, true},
    {"DATAHOMOLOGRESC", R"(IN(TIPORESCISAO,[1,2,3,4,5]))", nullptr, nullptr, nullptr, false},
    {"DIASTRAB", nullptr, nullptr, R"(IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(AVISOPREVIO)),NOT(VAZIO(TIPORESCISAO)),NOT(VAZIO(CODIGOCAUSA)),NOT(VAZIO(CUMPRIUJORNADAINTEGRALSEMAFAST)),NOT(VAZIO(JORNADATRABSABCOMPENSEMAFAST)),NOT(VAZIO(DATARESC))]),EXTERNO("PEGARDIASTRAB",[CODIGOEMPRESA,CODIGOFUNCCONTR,AVISOPREVIO,TIPORESCISAO,CODIGOCAUSA,DATARESC,CUMPRIUJORNADAINTEGRALSEMAFAST,JORNADATRABSABCOMPENSEMAFAST]),))", nullptr, true},
    {"DIASAVPROP", kHabilitaAvisoProporcional, nullptr, nullptr, nullptr, false},
    {"AVISOPREPROPFERIAS", kHabilitaAvisoProporcional, nullptr, nullptr, nullptr, false},
    {"AVISOPREPROP13", kHabilitaAvisoProporcional, nullptr, nullptr, nullptr, false},
    {"DIASESTABIL", R"(IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(CODIGOCAUSA)),NOT(VAZIO(DATARESC))]),EXTERNO("HABILITADIASESTABIL",[CODIGOEMPRESA,CODIGOFUNCCONTR,CODIGOCAUSA,DATARESC]),))", nullptr, R"(IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(TIPORESCISAO)),NOT(VAZIO(CODIGOCAUSA)),NOT(VAZIO(DATARESC))]),EXTERNO("PEGARESTABILIDADE",[CODIGOEMPRESA,CODIGOFUNCCONTR,TIPORESCISAO,CODIGOCAUSA,DATARESC]),))", nullptr, true},
    {"DIASGRATIF", R"(IGUAL(CODIGOCAUSA,2))", nullptr, nullptr, nullptr, false},
    {"SALFINAL", nullptr, nullptr, R"(IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(DATARESC))]),EXTERNO("PEGARSALARIOFINAL",[CODIGOEMPRESA,CODIGOFUNCCONTR,DATARESC]),))", nullptr, true},
    {"FGTSMESANT", nullptr, nullptr, R"(IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(AVISOPREVIO)),NOT(VAZIO(TIPORESCISAO)),NOT(VAZIO(CODIGOCAUSA)),NOT(VAZIO(DATARESC))]),EXTERNO("PEGARFGTSMESANT",[CODIGOEMPRESA,CODIGOFUNCCONTR,AVISOPREVIO,TIPORESCISAO,CODIGOCAUSA,DATARESC]),))", nullptr, true},
    {"SALDOFGTS", nullptr, nullptr, R"(IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(TIPORESCISAO)),NOT(VAZIO(CODIGOCAUSA)),NOT(VAZIO(DATARESC))]),EXTERNO("PEGARSALDOFGTS",[CODIGOEMPRESA,CODIGOFUNCCONTR,TIPORESCISAO,CODIGOCAUSA,DATARESC]),))", nullptr, true},
    {"MOTIVODESLIGAMENTODIRETOR", R"(AND([NOT(VAZIO(CODIGOFUNCCONTR)),IGUAL(EXTERNO("PEGARVALORFUNCCONTRATO",[CODIGOEMPRESA,CODIGOFUNCCONTR,"FLD_CATEGESOCIAL"]),721)]))", nullptr, nullptr, nullptr, false},
    {"NUMCERTOBITO", R"(AND([NOT(VAZIO(CODIGOCAUSA)),IN(EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_CODIGOMOTIVODESLIG"]),[9,10])]))", nullptr, nullptr, nullptr, false},
    {"DATAQUARENTENA", nullptr, nullptr, nullptr, R"(DIFERENTE(QUARENTENAREMUNERADA, 1))", false},
};
const std::size_t kQuantidadeExpressoesWebRescisao = std::size(kExpressoesWebRescisao);

// ---------------------------------------------------------------- the expressions

bool TnRuvDMRescisao::EhBuildWeb() const { return Cloud() || EhCloud(); }

// The notice's days: the fourteen arguments of the notice-day functions, the
// two typed counts as zeros and the notice date as the reference date; no
// value until every field the rule reads is filled.
std::string TnRuvDMRescisao::MontarExpressaoAviso(std::string_view funcao) {
  return std::string("IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(DISPENSAAVPREVIO)),NOT(VAZIO(CODIGOCAUSA)),"
                     "NOT(VAZIO(NOVOEMPREGOAVPREVIO)),NOT(VAZIO(TIPORESCISAO)),NOT(VAZIO(INICIOCONTAGEM)),"
                     "NOT(VAZIO(AVISOPREVIO)),NOT(VAZIO(DATAAVPREVIO)),NOT(VAZIO(TIPOAFASTSEFIP))]),EXTERNO(") +
         "\"" + std::string(funcao) + "\", " +
         "[CODIGOEMPRESA,CODIGOFUNCCONTR,DISPENSAAVPREVIO,CODIGOCAUSA,NOVOEMPREGOAVPREVIO,DIASAVISOTRAB,0,0,"
         "TIPORESCISAO,INICIOCONTAGEM,AVISOPREVIO,DATAAVPREVIO,DATAAVPREVIO,TIPOAFASTSEFIP" +
         "]),\"\")";
}

// The web client shows each notice end date in a field of its own beside
// its days, which lose the "/Data Final" of their desktop label.
void TnRuvDMRescisao::ConfigurarCamposDataAvisoWeb() {
  struct TnDataAviso {
    const char* dias;
    const char* rotulo;
    const char* data;
    const char* expressao;
  };
  for (const TnDataAviso& d : {TnDataAviso{"DIASAVINDEN", kRotuloDiasAvisoIndenWeb, kCampoDataAvisoInden,
                                           kExpressaoDataAvisoIndenWeb},
                               TnDataAviso{"DIASAVREAV", kRotuloDiasAvisoReavWeb, kCampoDataAvisoReav,
                                           kExpressaoDataAvisoReavWeb}}) {
    if (TemDefinicao(d.dias)) GetDefinicao(d.dias).SetDisplayLabel(d.rotulo);
    if (!TemDefinicao(d.data)) continue;
    TnFieldDefinicao& data = GetDefinicao(d.data);
    data.SetVisible(true);
    data.SetExpressao(TnSlotExpressao::Valor, d.expressao);
  }
}

void TnRuvDMRescisao::ConfigurarExpressoesWeb() {
  for (const TnExpressaoWebRescisao& e : kExpressoesWebRescisao) {
    if (!TemDefinicao(e.campo)) continue;
    TnFieldDefinicao& d = GetDefinicao(e.campo);
    if (e.enabled) d.SetExpressao(TnSlotExpressao::Enabled, e.enabled);
    if (e.required) d.SetExpressao(TnSlotExpressao::Required, e.required);
    if (e.funcaoAviso)
      d.SetExpressao(TnSlotExpressao::Valor, MontarExpressaoAviso(e.funcaoAviso));
    else if (e.valor)
      d.SetExpressao(TnSlotExpressao::Valor, e.valor);
    if (e.clear) d.SetExpressao(TnSlotExpressao::Clear, e.clear);
    if (e.forcar) d.SetForcarValor(true);
  }
  // What the clerk types on the desktop stays his to type: the expression
  // writes its value again as the fields it reads change, and gives none
  // where it has nothing to give (a termination date without a notice).
  for (const char* campo : kCamposDigitadosWeb)
    if (TemDefinicao(campo)) GetDefinicao(campo).SetPermiteAlterarValorCloud(true);
  if (TemDefinicao("NOVOEMPREGOAVPREVIO")) GetDefinicao("NOVOEMPREGOAVPREVIO").SetDicLista("Expressoes");
  // The collective template proposes no previous month's FGTS of its own.
  if (TemDefinicao("FGTSMESANT")) GetDefinicao("FGTSMESANT").SetExpressoes(NaoEhColetivo());
}

// ---------------------------------------------------------------- the calls

// The browser names the company and the contract: only a user holding the
// termination's right reads them, and only of the company selected.
void TnRuvDMRescisao::ExigirAcessoWeb(int codigoEmpresa) const {
  if (TemContexto()) {
    const TnAction* acao = MontarActionsDoContexto(Contexto()).FindAction(NomeActionDaClasse(kClasseRescisao));
    if (!acao) throw EAction(std::string("Sem permissão: ") + kCaptionRescisao);
    ChecarDireito(*acao);
  }
  ExigirEmpresaSelecionada(codigoEmpresa);
}

namespace {

constexpr const char* kTextoRescisaoDaSequencia =
    "SELECT T.* FROM RESCISAO T WHERE T.CODIGOEMPRESA = :E AND T.CODIGOFUNCCONTR = :C AND T.COMPLEMENTAR = :S";
constexpr const char* kTextoPerCalcDaCompetencia =
    "SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND P.COMPET = :COMPET";
constexpr const char* kTextoPerCalcAnterior =
    "SELECT {LIMIT(0, 1)} P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND P.COMPET < :COMPET "
    "ORDER BY P.COMPET DESC, P.CODIGOPERCALCULO";
constexpr const char* kTextoMovimentoRescisao =
    "SELECT M.SEQ, M.CODIGOEVENTO, M.VALOREVENTO, M.REFEREVENTO FROM RESCISAOMOVIM M "
    "WHERE M.CODIGOEMPRESA = :PCODIGOEMPRESA AND M.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
    "AND M.COMPLEMENTAR = :PCOMPLEMENTAR ORDER BY 1, 2";

std::unique_ptr<TnClientDataSet> LerRescisao(int empresa, int contrato, int sequencia) {
  return ExecutarSQL(kTextoRescisaoDaSequencia, {{"E", empresa}, {"C", contrato}, {"S", sequencia}}, 1);
}

// A column's text as a whole number, when it is one.
std::optional<std::int64_t> InteiroDoTexto(std::string_view texto) {
  std::int64_t valor = 0;
  if (texto.empty()) return std::nullopt;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
  return valor;
}

}  // namespace

std::string TnRuvDMRescisao::CarregarCamposComplementaresAjax(int ACodigoEmpresa, int ACodigoFuncContr,
                                                              int AComplementar) {
  if (ACodigoEmpresa == 0 || ACodigoFuncContr == 0) return json::object().dump();
  ExigirAcessoWeb(ACodigoEmpresa);
  // A sequence not saved yet starts as the complementary termination of the
  // contract's normal one.
  auto ds = LerRescisao(ACodigoEmpresa, ACodigoFuncContr, AComplementar);
  const bool existe = !ds->IsEmpty();
  if (!existe) ds = LerRescisao(ACodigoEmpresa, ACodigoFuncContr, 1);
  json r = json::object();
  if (ds->IsEmpty()) return r.dump();
  const auto valor = [&ds](const char* c) { return ds->FieldByName(c).Valor(); };
  r["tiporescisao"] = existe ? ValorJSON(valor("TIPORESCISAO")) : json(2);
  for (const char* c : {"avisoprevio", "codigocausa", "codigosaque", "tipoafastsefip", "tipoafastcaged",
                        "tipoafastrais", "dataavprevio", "iniciocontagem", "dataresc", "diastrab", "salfinal",
                        "fgtsmesant", "saldofgts"})
    r[c] = ValorJSON(valor(EmMaiusculas(c).c_str()));
  for (const char* c : {"diasavisotrab", "diasavinden", "diasavreav", "diasavprop", "diasestabil", "diasgratif"})
    r[c] = InteiroOuZero(valor(EmMaiusculas(c).c_str()));
  const TnData aviso = DataOuVazia(valor("DATAAVPREVIO"));
  const int trabalhados = r["diasavisotrab"].get<int>();
  const bool doDia = !valor("INICIOCONTAGEM").EhNulo() && ApararEspacos(valor("INICIOCONTAGEM").ComoString()) == "1";
  r["dataavisoinden"] = TextoDataFinalAviso(aviso, r["diasavinden"].get<int>(), trabalhados, doDia);
  r["dataavisoreav"] = TextoDataFinalAviso(aviso, r["diasavreav"].get<int>(), trabalhados, doDia);
  return r.dump();
}

std::string TnRuvDMRescisao::CarregarAvisoPrevioAjax(int ACodigoEmpresa, int ACodigoFuncContr) {
  ExigirAcessoWeb(ACodigoEmpresa);
  auto ds = ExecutarSQL(kSQLFuncAvisoPrevio, {{"CodigoEmpresa", ACodigoEmpresa}, {"CodigoFuncContr", ACodigoFuncContr}});
  json r = json::object();
  ds->First();
  if (ds->IsEmpty()) return r.dump();
  for (int i = 0; i < ds->FieldCount(); ++i) {
    const TnField& f = ds->Fields(i);
    const std::string nome = EmMaiusculas(f.Nome());
    const std::string texto = f.EhNulo() ? std::string() : f.ComoString();
    if (const auto inteiro = InteiroDoTexto(texto))
      r[nome] = *inteiro;
    else if (const auto numero = TnDecimal::LerMaquina(texto); numero && f.Valor().Tipo() != TnTipoCampo::String)
      r[nome] = f.Valor().ComoDouble();
    else
      r[nome] = ValorJSON(f.Valor());
  }
  return r.dump();
}

std::string TnRuvDMRescisao::BuscarPerCalcCloudAjax(int ACodigoEmpresa, TnData ADataResc) {
  ExigirAcessoWeb(ACodigoEmpresa);
  const TnParametros p{{"E", ACodigoEmpresa}, {"COMPET", ADataResc.InicioDoMes()}};
  auto ds = ExecutarSQL(kTextoPerCalcDaCompetencia, p, 1);
  TnValor periodo = ds->IsEmpty() ? TnValor() : ds->FieldByName("CODIGOPERCALCULO").Valor();
  // A month without a period of its own: the latest earlier competence's.
  if (periodo.EhNulo() || InteiroOuZero(periodo) == 0) {
    auto anterior = ExecutarSQL(kTextoPerCalcAnterior, p, 1);
    periodo = anterior->IsEmpty() ? TnValor() : anterior->FieldByName("CODIGOPERCALCULO").Valor();
  }
  json r = json::object();
  if (periodo.EhNulo())
    r[kMembroPerCalc] = nullptr;
  else
    r[kMembroPerCalc] = InteiroOuZero(periodo) == -1 ? 0 : InteiroOuZero(periodo);
  return r.dump();
}

std::string TnRuvDMRescisao::PegarDadosRescisaoMovimAjax(int ACodigoEmpresa, int ACodigoFuncContr, int AComplementar) {
  ExigirAcessoWeb(ACodigoEmpresa);
  return GerarHashDeMovimentacaoSQL(kTextoMovimentoRescisao, {{"PCODIGOEMPRESA", ACodigoEmpresa},
                                                              {"PCODIGOFUNCCONTR", ACodigoFuncContr},
                                                              {"PCOMPLEMENTAR", AComplementar}});
}

std::string TnRuvDMRescisao::ConfigurarLabelDataCloudAjax(int ACodigoEmpresa, int ACodigoFuncContr) {
  ExigirAcessoWeb(ACodigoEmpresa);
  return PegarSituacaoFuncionario(ACodigoEmpresa, ACodigoFuncContr).texto;
}

// ---------------------------------------------------------------- the unit

namespace {

TnRuvDMRescisao& Rescisao(TnDM& instancia) {
  auto* dm = dynamic_cast<TnRuvDMRescisao*>(&instancia);
  if (!dm) throw std::logic_error(std::string("A chamada não é de ") + kClasseRescisao);
  return *dm;
}

int Empresa(const TnArgumentosCloud& a) { return a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}); }
int Contrato(const TnArgumentosCloud& a) { return a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}); }
int Sequencia(const TnArgumentosCloud& a) { return a.Inteiro({"AComplementar", "COMPLEMENTAR"}); }
// A text answer travels as a JSON string; an empty one as null.
std::string TextoOuNada(const std::string& texto) { return texto.empty() ? json(nullptr).dump() : json(texto).dump(); }

struct TnMetodoRescisao {
  const char* nome;
  std::string (*chamar)(TnRuvDMRescisao& dm, const TnArgumentosCloud& a);
};
constexpr TnMetodoRescisao kMetodos[] = {
    {kMetodoCamposComplementares,
     [](TnRuvDMRescisao& dm, const TnArgumentosCloud& a) {
       return dm.CarregarCamposComplementaresAjax(Empresa(a), Contrato(a), Sequencia(a));
     }},
    {kMetodoAvisoPrevio,
     [](TnRuvDMRescisao& dm, const TnArgumentosCloud& a) { return dm.CarregarAvisoPrevioAjax(Empresa(a), Contrato(a)); }},
    {kMetodoPerCalc,
     [](TnRuvDMRescisao& dm, const TnArgumentosCloud& a) {
       return dm.BuscarPerCalcCloudAjax(Empresa(a), a.Data({"ADataResc", "DATARESC"}));
     }},
    {kMetodoDadosMovim,
     [](TnRuvDMRescisao& dm, const TnArgumentosCloud& a) {
       return json(dm.PegarDadosRescisaoMovimAjax(Empresa(a), Contrato(a), Sequencia(a))).dump();
     }},
    {kMetodoLabelData,
     [](TnRuvDMRescisao& dm, const TnArgumentosCloud& a) {
       return TextoOuNada(dm.ConfigurarLabelDataCloudAjax(Empresa(a), Contrato(a)));
     }},
};

void AoIniciar() {
  for (const TnMetodoRescisao& m : kMetodos)
    RegistrarMetodoCloud(kClasseRescisao, m.nome, fw::TnEfeitoMetodo::Le, [chamar = m.chamar](TnDM& dm, std::string_view argumentos) {
      return chamar(Rescisao(dm), TnArgumentosCloud(argumentos));
    });
}

void AoFinalizar() {
  for (const TnMetodoRescisao& m : kMetodos) DesregistrarMetodoCloud(kClasseRescisao, m.nome);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMRescisaoWeb_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisaoWeb_U
