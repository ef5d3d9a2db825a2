/*
 * Keeps the payments made to third parties and the purchases from rural producers, from the typing
 * of a row to the recalculation of its service lines and the messages that depend on it. While a
 * row is edited, the field reactions fill in origin, dates, RPA number, bank data and cost centre;
 * ValidarDado then refuses or warns and marks what the save must synchronise. The provider hooks
 * act on the written record: they recalculate the payment and collect it in aplicados_.
 * nClientDataSetAfterApplyUpdates consumes that list to notify and publish, then clears it. The
 * marks are thus set in one step and read in a later one, so the order check, write, after-apply
 * matters.
 */
#include "nRuvDMTerceiroPgto_U.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "nFuncoesTerceiroPgto_U.h"
#include "nPellDCImpostoGrupo_U.h"
#include "nRuvDMCalculoPensaoTercLcto_U.h"
#include "nRuvDMTerceiroPgtoServico_U.h"
#include "nRuvRRTerceiroPgto_U.h"
#include "corvane/webservices/nEFDReinfSincronizaKivServicoDecorrente_U.h"
#include "corvane/webservices/nRuvSincronizaKivRPA_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/bookkeeping/nGravarEventoS1200_U.h"
#include "platform/bookkeeping/nGravarEventoS1210_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nFuncoesTerceiroPgtoServico_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

namespace {

// The contract kind comes by a LEFT JOIN, so a third party without one still returns its row, with
// TIPOCONTR null. With an inner join the row would vanish, and PassoTerceiro would leave the
// origin unsuggested instead of deciding by tax and category.
constexpr const char* kTextoTerceiro03 =
    "SELECT T.CODIGOTERC, T.CODIGOTIPOCONTR, C.TIPOCONTR, T.CATEGORIA, T.CODIGOIMPOSTO, T.VARIACAOIMPOSTO "
    "FROM TERCEIRO T LEFT JOIN TIPOCONTRATO C ON C.CODIGOTIPOCONTR = T.CODIGOTIPOCONTR "
    "WHERE T.CODIGOTERC = :CODIGOTERC";

// The gross value is the payment's base line among 9000 to 9010, 0 without one.
constexpr TnFatosClasse kFatosTerceiroPgto{
    .categoria = menu::kTerceirosDados,
    .caption = "Pgto. de Terceiros / Compras Prod. Rural-PF",
    .ordem = 60,
    .tabela = "TERCEIROPGTO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ, T.CODIGOESTAB, T.CLASSIFORGAN, T.CODIGOOUTEMP, "
           "T.CODIGOCENTROCUSTO, T.SIGLAESTADO, T.CODIGOMUNIC, T.DESCRSERVICO, T.NUMERORPA, T.DADOBANCO, T.MODOPGTO, "
           "T.TIPOCONTA, T.CODIGOBANCO, T.NUMEROAGENCIA, T.NUMEROCONTA, T.DIGITOCONTA, T.GPSORIGEM, T.INDOPCCP, "
           "T.DATAEMISSAO, T.DATAPGTO, T.TIPOPAGAMENTO, T.DIASTRABALHADOS, T.VALORORIGEMGPS, T.PERCGPS, T.ACRESSAT, "
           "T.CODIGOIMPOSTOGPS, T.VARIACAOIMPOSTOGPS, T.CODIGOIMPOSTOIRRF, T.VARIACAOIMPOSTOIRRF, T.NUMERODEPENDIR, "
           "T.VALORDEDUZIRINSSCARNE, T.CODIGOLOCALCTB, T.ORIGEMDADO, T.NUMERO, T.SERIE, T.GEROUTRANSACAOESOCIAL1200, "
           "T.GEROUTRANSACAOESOCIAL1210, T.CODIGOUSUARIO, T.DATAHORALCTO FROM TERCEIROPGTO T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ"};
// Relies on a payment having at most one service line from 9000 to 9010: the join has no grouping,
// so a second line in that range would list the payment twice. A payment without a base line stays
// in the list with a gross value of 0, while one whose third party is not in TERCEIRO is left out
// by the inner join.
constexpr TnFatosClasse kFatosConsultaTerceiroPgto = ConsultaDe(
    kFatosTerceiroPgto,
    {.categoria = menu::kConsultaTerceiros,
     .caption = "Pagamentos de Terceiros",
     .ordem = 60,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT P.CODIGOEMPRESA, P.CODIGOTERC, R.NOMETERC, P.COMPET, P.SEQ, "
            "CAST(COALESCE(S.VALOR, 0) AS NUMERIC(18,2)) AS VALORBRUTO, P.DATAPGTO, P.CODIGOESTAB, E.NOMEESTAB, "
            "P.CLASSIFORGAN, O.DESCRORGAN, P.NUMERO, P.SERIE FROM TERCEIROPGTO P "
            "JOIN TERCEIRO R ON R.CODIGOTERC = P.CODIGOTERC "
            "LEFT JOIN TERCEIROPGTOSERVICO S ON S.CODIGOEMPRESA = P.CODIGOEMPRESA AND S.CODIGOTERC = P.CODIGOTERC "
            "AND S.COMPET = P.COMPET AND S.SEQ = P.SEQ AND S.CODIGOSERVICO BETWEEN 9000 AND 9010 "
            "LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = P.CODIGOEMPRESA AND E.CODIGOESTAB = P.CODIGOESTAB "
            "LEFT JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = P.CODIGOEMPRESA AND O.CODIGOESTAB = P.CODIGOESTAB "
            "AND O.CLASSIFORGAN = P.CLASSIFORGAN "
            "ORDER BY P.CODIGOEMPRESA, P.COMPET, P.CODIGOTERC, P.SEQ"});

// The fields whose change alone needs neither a recalculation nor a period check.
constexpr const char* kCamposDescritivos[] = {"SIGLAESTADO",   "CODIGOMUNIC",  "DESCRSERVICO", "DADOBANCO",
                                              "MODOPGTO",      "TIPOCONTA",    "CODIGOBANCO",  "NUMEROAGENCIA",
                                              "NUMEROCONTA",   "DIGITOCONTA",  "NUMERORPA",    "CODIGOLOCALCTB",
                                              "NUMERO",        "SERIE",        "DATAHORALCTO", "CODIGOUSUARIO",
                                              "ORIGEMDADO"};

// The enabling of the other company and its cost centre (see
// ConfigurarExpressoesRateio).
constexpr const char* kExprOutraEmpresaNuvem = "EXTERNO(\"UTILRATEIO\" , [])";
constexpr const char* kExprCentroCustoNuvem =
    "AND([EXTERNO(\"UTILIZRATEIOGERENCIAL\" , []),IGUAL(EXTERNO(\"PEGARCENTROCUSTOOUTRAEMPRESA\" ,"
    "[CODIGOEMPRESA,CODIGOOUTEMP]),\"\") ])";
constexpr const char* kExprCentroCustoDesktop =
    "IGUAL(EXTERNO(\"PEGARCENTROCUSTOOUTRAEMPRESA\" ,[CODIGOEMPRESA,CODIGOOUTEMP]),\"\")";

// The bank fields a payment takes from the third party's registry, by the
// item number of PEGARDADOSBANCARIOS.
constexpr const char* kCamposBancoPagamento[] = {"MODOPGTO",      "CODIGOBANCO", "TIPOCONTA",
                                                 "NUMEROAGENCIA", "NUMEROCONTA", "DIGITOCONTA"};

// Null and a stored 0 look the same to the callers. That suits the origin tests below, none of
// which compares with 0, but a caller that must tell the two apart has to ask EhNulo itself.
int InteiroDe(const TnField& campo) { return campo.EhNulo() ? 0 : static_cast<int>(campo.ComoInteger()); }

// The trimming matters for the comparisons with fixed codes: a padded "12 " must equal "12" in
// SugerirOrigemGPS. Null becomes empty text, which matches none of those codes.
std::string TextoDe(const TnField& campo) { return campo.EhNulo() ? std::string() : std::string(ApararEspacos(campo.ComoString())); }

// Rebuilds the payment's identity from the record being applied, so it does not depend on the row
// the data set happens to stand on. Only the key and the establishment are filled here; whoever
// needs the origin or the payment date later reads it from the table by this key. A null
// competence becomes a default TnData and a null establishment becomes 0.
TnPagamentoTerceiro PagamentoDoDelta(const TnDelta& delta) {
  TnPagamentoTerceiro pgto;
  const TnValor compet = PegarValorDelta(delta, "COMPET");
  pgto.chave = {.codigoEmpresa = static_cast<int>(PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger()),
                .codigoTerc = static_cast<int>(PegarValorDelta(delta, "CODIGOTERC").ComoInteger()),
                .compet = compet.EhNulo() ? TnData() : compet.ComoData(),
                .seq = static_cast<int>(PegarValorDelta(delta, "SEQ").ComoInteger())};
  const TnValor estab = PegarValorDelta(delta, "CODIGOESTAB");
  pgto.codigoEstab = estab.EhNulo() ? 0 : static_cast<int>(estab.ComoInteger());
  return pgto;
}

}  // namespace

// The first match wins, so the order is part of the rule. Tax 2615 with variation 51 gives 10 even
// when the contract kind is "12"; kind "12" with category "15" gives 5, not 3; category "16" with
// another kind gives 3; a third party that matches nothing gets 1.
int SugerirOrigemGPS(int codigoImposto, int variacaoImposto, const std::string& tipoContr, const std::string& categoria) {
  if (codigoImposto == 2615 && variacaoImposto == 51) return 10;
  if (tipoContr == "12") return 5;
  if (categoria == "15" || categoria == "16" || categoria == "18") return 3;
  return 1;
}

// The whole && test is the condition of the ternary. So 12/2006 and 12/2007 give 63, while 11/2007
// and 12/2008 both give 62.
int VariacaoIRRFDaCompetencia(int ano, int mes) { return mes == 12 && (ano == 2006 || ano == 2007) ? 63 : 62; }

// ---------------------------------------------------------------- menu

void TnRuvDMTerceiroPgto::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                           const TnModulos& rodando) {
  // A null result means no main action was added, and the web entry is then left out too, because
  // it copies its category, order and module class from the main one. It also borrows that
  // action's right, so the two entries are granted or denied together.
  TnAction* principal = AdicionarActionDe<TnRuvDMTerceiroPgto>(lista, kFatosTerceiroPgto, executar, rodando);
  if (!principal) return;
  lista.Adicionar(kActTerceiroPgtoWeb)
      .SetCategoria(principal->Categoria())
      .SetCaption(kCaptionTerceiroPgtoWeb)
      .SetOrdem(principal->Ordem())
      .SetCriarHTTP(true)
      .SetClasseDM(principal->ClasseDM())
      .SetOnExecute(executar)
      .EmprestarDireitoDe(principal->Nome());
}

// ---------------------------------------------------------------- life cycle

TnRuvDMTerceiroPgto::TnRuvDMTerceiroPgto() = default;
// The unique_ptr members can be destroyed only where TnControleImposto is a complete type, which
// it has to be in this file, since DataModuleCreate builds both objects here.
TnRuvDMTerceiroPgto::~TnRuvDMTerceiroPgto() = default;

// Prepares what the later checks rely on: controleIRRF_ accepts one tax group and controleGPS_
// two, and ChecarImpostos asks them about the typed codes. The descriptive names go into a set
// that is searched by exact field name. The service lines become a detail only when their class is
// registered; without it the payment works alone and the loops over Detalhes find no lines to
// configure or refresh.
void TnRuvDMTerceiroPgto::DataModuleCreate() {
  TnRuvDMCadBase::DataModuleCreate();
  controleIRRF_ = std::make_unique<payroll::TnControleImposto>();
  controleIRRF_->AddImpostoGrupo(payroll::TnControleImpostoConst::GrupoIRRF);
  controleGPS_ = std::make_unique<payroll::TnControleImposto>();
  controleGPS_->AddImpostoGrupo(payroll::TnControleImpostoConst::GrupoGPSOutros);
  controleGPS_->AddImpostoGrupo(payroll::TnControleImpostoConst::GrupoGPS);
  camposDescritivos_.insert(std::begin(kCamposDescritivos), std::end(kCamposDescritivos));
  // The payment's service lines, below its fields.
  if (nFindClass(kClasseTerceiroPgtoServico))
    AddInfoDetalhe({.classe = kClasseTerceiroPgtoServico,
                    .camposMestre = kChaveTerceiroPgto,
                    .camposDetalhe = kChaveTerceiroPgto,
                    .nome = {},
                    .titulo = "Pagamentos de Serviço Terceiros"});
}

// The handlers hung on the variable services capture this object, so they are removed before the
// base class tears the module down. Left in place, a variable services screen that outlives this
// module would call into a destroyed object.
void TnRuvDMTerceiroPgto::DataModuleDestroy() {
  SoltarServicoVariavel();
  TnRuvDMCadBase::DataModuleDestroy();
}

// Stamps who wrote the row, when, and from where: 3 for an import, 2 otherwise. The three stamped
// fields are listed in kCamposDescritivos, and they have to stay there: if they were not, the new
// time alone would make a change of, say, SERIE count as one that needs a recalculation.
void TnRuvDMTerceiroPgto::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCadBase::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
  ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  ds.FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(Importacao() ? 3 : 2));
}

// PassoTerceiro returns at once when CODIGOTERC is null, so this call has an effect only when the
// new row already carries its third party.
void TnRuvDMTerceiroPgto::nClientDataSetAfterInsert() {
  TnRuvDMCadBase::nClientDataSetAfterInsert();
  PassoTerceiro();
}

// The reactions called here write only fields that none of these tests names, such as DATAPGTO,
// NUMERORPA and the bank fields, so they cannot set one another off in a loop. Keep that in mind
// when adding a test or a written field. Outside an edit nothing is derived, so values are not
// recomputed on a row that is merely shown.
void TnRuvDMTerceiroPgto::nClientDataSetChange(TnField& campo) {
  TnRuvDMCadBase::nClientDataSetChange(campo);
  if (!nClientDataSet().EmEdicao()) return;
  const std::string& nome = campo.Nome();
  if (nome == "COMPET") RegraCompetencia();
  if (nome == "DATAEMISSAO" || nome == "GPSORIGEM") RegraDataPagamentoRural();
  if (nome == "GPSORIGEM") {
    RegraRPA();
    ConfigurarLinhasDoPagamento();
  }
  if (nome == "DADOBANCO" || nome == "CODIGOTERC") DadosBancariosPadrao();
}

// The origin can differ from one payment to the next, so moving to another row must set the fields
// of the open service lines again, or they would keep the editing rules of the row just left.
void TnRuvDMTerceiroPgto::nClientDataSetAfterScroll() {
  TnRuvDMCadBase::nClientDataSetAfterScroll();
  ConfigurarLinhasDoPagamento();
}

// The lines are created after the payment is already positioned, so they are configured here at
// once instead of waiting for the next scroll. The callback lets the lines open the alimony screen
// through their payment; it captures this object, so it may be called only while the payment's
// module lives. Details of another type fail the cast and are left alone.
void TnRuvDMTerceiroPgto::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnRuvDMCadBase::DepoisCriarDetalhe(detalhe, info);
  if (auto* linhas = dynamic_cast<TnRuvDMTerceiroPgtoServico*>(&detalhe)) {
    linhas->ConfigurarCamposCompraRural();
    linhas->AoPedirDetalhePensao = [this] { AbrirDetalhePensao(); };
  }
}

// The service lines' fields follow the payment's origin.
void TnRuvDMTerceiroPgto::ConfigurarLinhasDoPagamento() {
  // Called on scroll and on each change of GPSORIGEM during an edit, so it has to cope with no
  // open detail at all: the loop then does nothing.
  for (TnDMClientDataSet* d : Detalhes())
    if (auto* linhas = dynamic_cast<TnRuvDMTerceiroPgtoServico*>(d)) linhas->ConfigurarCamposCompraRural();
}

// Both steps query the database, and leaving the field gives them a finished code to search by.
// The bank data, in contrast, follow each change of CODIGOTERC through nClientDataSetChange.
void TnRuvDMTerceiroPgto::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDMCadBase::nClientDataSetDefIntExit(campo);
  if (!nClientDataSet().EmEdicao()) return;
  if (campo.Nome() == "CODIGOTERC") PassoTerceiro();
  if (campo.Nome() == "CODIGOOUTEMP") CentroCustoOutraEmpresa();
}

// The buttons must exist before AtualizarAcoesModulo runs, because it finds them by name and skips
// the ones it does not find. In the other order they would start with their initial state instead
// of the one that fits the row.
void TnRuvDMTerceiroPgto::DepoisConfigurar() {
  TnRuvDMCadBase::DepoisConfigurar();
  ConfigurarExpressoesRateio();
  CriarAcoes();
  AtualizarAcoesModulo();
}

// The other company and its cost centre: in the cloud the other company
// only for a company that apportions, the cost centre only with managerial
// apportionment; on either face the cost centre is typed only when the other
// company gives none.
void TnRuvDMTerceiroPgto::ConfigurarExpressoesRateio() {
  if (EhCloud()) {
    GetDefinicao("CODIGOOUTEMP").SetExpressao(TnSlotExpressao::Enabled, kExprOutraEmpresaNuvem);
    GetDefinicao("CODIGOCENTROCUSTO").SetExpressao(TnSlotExpressao::Enabled, kExprCentroCustoNuvem);
    LigarLookupImposto("CODIGOIMPOSTOGPS", "VARIACAOIMPOSTOGPS", kLookupImpostoGrupoGPS);
    LigarLookupImposto("CODIGOIMPOSTOIRRF", "VARIACAOIMPOSTOIRRF", kLookupImpostoGrupo102);
  } else {
    GetDefinicao("CODIGOCENTROCUSTO").SetExpressao(TnSlotExpressao::Enabled, kExprCentroCustoDesktop);
  }
}

// A tax code and its variation picked together from the lookup of their
// tax groups.
void TnRuvDMTerceiroPgto::LigarLookupImposto(const std::string& codigo, const std::string& variacao,
                                             const char* lookup) {
  // Both fields receive the same link, so a choice made from either one fills the pair. The two
  // key lists are matched by position: for the GPS, CODIGOIMPOSTOGPS pairs with CODIGOIMPOSTO and
  // VARIACAOIMPOSTOGPS with VARIACAOIMPOSTO, so changing the order in one list requires the same
  // change in the other.
  for (const std::string& campo : {codigo, variacao}) {
    TnFieldDefinicao& def = GetDefinicao(campo);
    def.SetLinkLookupDataSetNome(lookup);
    def.SetLinkKeyFields(codigo + ";" + variacao);
    def.SetLinkLookupKeyFields("CODIGOIMPOSTO;VARIACAOIMPOSTO");
  }
}

// Recalculation is offered only outside an edit, because it works on the stored payment and its
// lines. The alimony detail needs at least 2 beneficiaries, the same limit that RecalcularServicos
// and the after-write hook apply with "> 1". The eSocial state is given both to the inherited
// action and to the button made in CriarAcoes, so the two agree.
void TnRuvDMTerceiroPgto::AtualizarAcoesModulo() {
  TnRuvDMCadBase::AtualizarAcoesModulo();
  TnActionList& lista = ActionsDataSet();
  if (TnAction* recalcular = lista.FindAction("actRecalcular")) recalcular->SetEnabled(!nClientDataSet().EmEdicao());
  if (TnAction* pensao = lista.FindAction("actDetPgtosPensao")) pensao->SetEnabled(BeneficiariosDaLinha() >= 2);
  const bool esocial = BotaoeSocialHabilitado();
  SetAcaoGerarTransacaoHabilitada(esocial);
  if (TnAction* botao = lista.FindAction(std::string("act") + bookkeeping::kAcaoGerarTransacaoeSocial))
    botao->SetEnabled(esocial);
}

// Answers 0 when there is no row or its third party or competence is still empty, which disables
// the alimony button and keeps ComoData away from a null competence.
int TnRuvDMTerceiroPgto::BeneficiariosDaLinha() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty() || ds.FieldByName("CODIGOTERC").EhNulo() || ds.FieldByName("COMPET").EhNulo())
    return 0;
  return payroll::PegarNumeroBeneficiadosPensaoJudicialTerc(Contexto().Conexao(), InteiroDe(ds.FieldByName("CODIGOEMPRESA")),
                                                            InteiroDe(ds.FieldByName("CODIGOTERC")),
                                                            ds.FieldByName("COMPET").ComoData());
}

// An empty data set normally has no payment to send, but one in edit holds a first row being
// typed, so that case goes on. The origin must be in the list: 1 or 7 continues, while 4, 8 or 10
// stops here. Only then is the company's eSocial phase-in asked, for the payment's own competence,
// and a missing company or competence gives no.
bool TnRuvDMTerceiroPgto::BotaoeSocialHabilitado() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao())) return false;
  const int origem = InteiroDe(ds.FieldByName("GPSORIGEM"));
  static constexpr int kOrigensRemuneracao[] = {1, 3, 5, 7, 9, 12, 13};
  if (std::find(std::begin(kOrigensRemuneracao), std::end(kOrigensRemuneracao), origem) == std::end(kOrigensRemuneracao))
    return false;
  const TnField& compet = ds.FieldByName("COMPET");
  if (compet.EhNulo() || ds.FieldByName("CODIGOEMPRESA").EhNulo()) return false;
  return bookkeeping::EmpresaAtendeFaseamento(InteiroDe(ds.FieldByName("CODIGOEMPRESA")), compet.ComoData(),
                                              bookkeeping::kTipoEventoPeriodico);
}

bool TnRuvDMTerceiroPgto::EventoHabilitado(int) { return BotaoeSocialHabilitado(); }

// Answers no for whatever record and kind of update, independently of BotaoeSocialHabilitado,
// which governs the button.
bool TnRuvDMTerceiroPgto::GerarTransacaoParaRegistro(const TnDelta&, TnUpdateKind) { return false; }

// Records two events for the CPF of the payment's third party: S-1200 by the competence and S-1210
// by the payment date, so a May competence paid in June uses both months. The CPF is tested first,
// by its digits, so that a field holding only punctuation is refused before anything is recorded.
void TnRuvDMTerceiroPgto::GerarTransacaoeSocial(int codigoEmpresa) {
  const TnClientDataSet& ds = nClientDataSet();
  TnDMConexao& conexao = Contexto().Conexao();
  const TnValor terceiro = ds.FieldByName("CODIGOTERC").Valor();
  const TnValor cpf = PegarValorCampo(conexao, "TERCEIRO", "CPFTERC", "CODIGOTERC = :T", {{"T", terceiro}});
  if (cpf.EhNulo() || SomenteDigitos(cpf.ComoString()).empty())
    throw EnField("CODIGOTERC", "Terceiro sem CPF: o eSocial não pode ser gerado.");
  const TnData compet = ds.FieldByName("COMPET").ComoData();
  const TnData pagamento = ds.FieldByName("DATAPGTO").ComoData();
  bookkeeping::TnRuveSocialGravarEventoS1200::GravarEventoS1200(Contexto(), codigoEmpresa, compet, cpf.ComoString(),
                                                                bookkeeping::kOperacaoInclusao, 1, NomeClasse());
  bookkeeping::TnRuveSocialGravarEventoS1210::GravarEventoS1210(Contexto(), codigoEmpresa, pagamento, cpf.ComoString(),
                                                                bookkeeping::kOperacaoInclusao, NomeClasse());
  // Both marks are set only after the two events were recorded without an exception.
  // ReGerarEventosDoCPF reads them when the payment is deleted to know whether there are events to
  // redo, so they must not be set earlier.
  conexao.Executar(
      "UPDATE TERCEIROPGTO SET GEROUTRANSACAOESOCIAL1200 = '1', GEROUTRANSACAOESOCIAL1210 = '1' WHERE CODIGOEMPRESA = :E "
      "AND CODIGOTERC = :T AND COMPET = :C AND SEQ = :S",
      {{"E", codigoEmpresa}, {"T", terceiro}, {"C", compet}, {"S", ds.FieldByName("SEQ").Valor()}});
}

void TnRuvDMTerceiroPgto::actGerarTransacaoeSocial() {
  TnRuvDMCadBase::actGerarTransacaoeSocial();
  TnClientDataSet& ds = nClientDataSet();
  // GerarTransacaoeSocial writes its marks by SQL straight to the table, behind the data set's
  // back, so the row is read again to show them. A row in edit is left as it is.
  if (ds.Active() && !ds.IsEmpty() && !ds.EmEdicao()) ds.RefreshRecord();
}

// ---------------------------------------------------------------- tool buttons

// The processes and details the toolbar opens by class name: a class not
// installed in this host opens nothing. The first four, in this order, are
// the cloud form's toolbar.
void TnRuvDMTerceiroPgto::CriarAcoes() {
  TnActionList& lista = ActionsDataSet();
  CriarToolButton(lista, "Executar", "Executar",
                  {.shortCut = "F9", .hint = "Executar Processo",
                   .onExecute = [this](TnAction&) { AbrirSeRegistrada("TnRuvDPCalculoIRRFTercOutEmp"); }});
  CriarToolButton(lista, "TerceiroPgtoServicoVariavel", "TerceiroPgtoServicoVariavel",
                  {.shortCut = "Ctrl+M", .hint = "Serviço Variável", .onExecute = [this](TnAction&) { AbrirServicoVariavel(); }});
  // The first text becomes the action's name with "act" in front: AtualizarAcoesModulo and
  // ServicoVariavelFechado look for "actRecalcular", and the alimony button is found as
  // "actDetPgtosPensao". A renamed button is simply not found there, with no error, so its
  // enabling would stop following the row.
  CriarToolButton(lista, "Recalcular", "ReclacularServ",
                  {.shortCut = "Ctrl+R", .hint = "Recalcular Serviços",
                   .onExecute = [this](TnAction&) { RecalcularServicos(); }});
  CriarToolButton(lista, "Duplicar", "Duplicar Pgtos",
                  {.shortCut = "F6", .hint = "Duplicar Pagamentos",
                   .onExecute = [this](TnAction&) { AbrirSeRegistrada("TnruvDPTerceiroPgtoLcto"); }});
  CriarToolButton(lista, "DetPgtosPensao", "Detalhar Pgtos Pensão Judicial",
                  {.shortCut = "Ctrl+P", .hint = "Detalhar Pgtos Pensão",
                   .onExecute = [this](TnAction&) { AbrirDetalhePensao(); }});
  // The payments' list and the row's receipt, when those documents are installed.
  report::CriarAcaoImprimir(*this, kNomeRelatorioTerceiroPgto, "ImprimirPagamentos", "Relatório de Pagamentos");
  report::CriarAcaoImprimir(*this, kNomeRelatorioReciboTerceiroPgto, "ImprimirRecibo", "Recibo de Pagamento");
  CriarToolButton(lista, bookkeeping::kAcaoGerarTransacaoeSocial, bookkeeping::kCaptionGerarTransacaoeSocial,
                  {.onExecute = [this](TnAction&) { actGerarTransacaoeSocial(); }});
}

void TnRuvDMTerceiroPgto::AbrirSeRegistrada(const char* classe) {
  if (!nFindClass(classe)) return;
  InstanciasDM(Contexto()).ShowForm(classe, "modal");
}

// The alimony distribution of this payment: its context is the payment's
// key, its date and the value of its alimony line (service 9053), kept for
// the session too, so that the web client's own instance of the screen
// opens on the same payment.
void TnRuvDMTerceiroPgto::AbrirDetalhePensao() {
  // A host without the alimony screen leaves here, before any query and before the session's
  // request is touched. Callers therefore need not test for the class themselves.
  if (!nFindClass(kClasseCalculoPensaoTercLcto)) return;
  const TnClientDataSet& ds = nClientDataSet();
  TnPagamentoPensaoTerc pagamento{.codigoEmpresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                  .codigoTerc = InteiroOuZero(ds.FieldByName("CODIGOTERC")),
                                  .compet = DataOuZero(ds.FieldByName("COMPET")),
                                  .seqPgtoTerc = InteiroOuZero(ds.FieldByName("SEQ")),
                                  .dataPgto = DataOuZero(ds.FieldByName("DATAPGTO"))};
  // The value is read from the table and not from the open lines, which may not have been
  // refreshed since the recalculation. Without an alimony line the value in the context keeps its
  // initial content.
  const TnValor valor = PegarValorCampo(
      Contexto().Conexao(), "TERCEIROPGTOSERVICO", "VALOR",
      "CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C AND SEQ = :S AND CODIGOSERVICO = 9053",
      {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"T", ds.FieldByName("CODIGOTERC").Valor()},
       {"C", ds.FieldByName("COMPET").Valor()}, {"S", ds.FieldByName("SEQ").Valor()}});
  if (!valor.EhNulo()) pagamento.valorPgtoTerc = valor.ComoDecimal();
  // The order below matters: the session gets the payment first, then the instance is created,
  // told its payment, filtered by it, and only then shown. After DestruirDM the reference detalhe
  // is dangling and must not be used; the closing request to the host names only the class.
  Contexto().Servico<TnPedidoPensaoTerc>().pagamento = pagamento;
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  auto& detalhe = dynamic_cast<TnRuvDMCalculoPensaoTercLcto&>(instancias.CriarDM(kClasseCalculoPensaoTercLcto));
  detalhe.DefinirPagamento(pagamento);
  detalhe.AtualizarFiltroChaveLcto();
  detalhe.MostrarParams();
  instancias.ShowForm(kClasseCalculoPensaoTercLcto, "modal");
  instancias.DestruirDM(&detalhe);
  PedirAberturaCadastro(*this, {.classe = kClasseCalculoPensaoTercLcto, .caption = "Lançamento Pensão Judicial Terceiro"});
}

// The variable services belong to a saved payment of a third party that uses them.
void TnRuvDMTerceiroPgto::AbrirServicoVariavel() {
  // The third party's setting is tested before the state of the row, so a new payment of a third
  // party that does not use variable services gets that message and not the request to save. A
  // null setting counts as not using them. Both refusals come before the class test, so they
  // appear even in a host without the screen.
  const TnClientDataSet& ds = nClientDataSet();
  const TnValor usa = PegarValorCampo(Contexto().Conexao(), "TERCEIRO", "UTILIZASERVICOVARIAVEL", "CODIGOTERC = :T",
                                      {{"T", ds.FieldByName("CODIGOTERC").Valor()}});
  if (usa.EhNulo() || usa.ComoInteger() != 1) throw std::runtime_error(kMsgTerceiroSemServicoVariavel);
  if (ds.State() == TnDataSetState::dsInsert) throw std::runtime_error(kMsgSalvePagamentoServicoVariavel);
  if (!nFindClass(kClasseTerceiroPgtoServicoVariavel)) return;
  TnDM& detalhe = InstanciasDM(Contexto()).ShowForm(kClasseTerceiroPgtoServicoVariavel, "modal");
  if (auto* dm = dynamic_cast<TnDMClientDataSet*>(&detalhe)) AcompanharServicoVariavel(*dm);
}

// A save of the variable services marks the payment; when they close, a
// marked payment is recalculated, when the recalculation is enabled.
void TnRuvDMTerceiroPgto::AcompanharServicoVariavel(TnDMClientDataSet& detalhe) {
  // Only one variable services screen is followed at a time: the former one is released first,
  // which also lowers the mark. The two returned tokens are kept because they are the only way
  // SoltarServicoVariavel can take these handlers off again.
  SoltarServicoVariavel();
  servicoVariavel_ = &detalhe;
  servicoVariavelAplicado_ = false;
  TnClientDataSet& ds = detalhe.nClientDataSet();
  marcaAplicacao_ = ds.AfterApplyUpdates += [this](TnClientDataSet&) { servicoVariavelAplicado_ = true; };
  marcaFechamento_ = ds.AfterClose += [this](TnClientDataSet&) { ServicoVariavelFechado(); };
}

void TnRuvDMTerceiroPgto::ServicoVariavelFechado() {
  // The mark is copied before SoltarServicoVariavel lowers it; read afterwards it would always be
  // false and the recalculation would never run. Going through the action keeps the enabling rule:
  // a payment that is in edit at that moment is not recalculated.
  const bool aplicado = servicoVariavelAplicado_;
  SoltarServicoVariavel();
  if (!aplicado) return;
  TnAction* recalcular = ActionsDataSet().FindAction("actRecalcular");
  if (recalcular && recalcular->Enabled()) recalcular->Execute();
}

// The marks come off the variable services, when they are still open.
void TnRuvDMTerceiroPgto::SoltarServicoVariavel() {
  // The stored pointer may belong to a screen already destroyed, so it is first searched among the
  // open instances and used only when found there. Returning at once on null lets this be called
  // repeatedly, as when a screen closes and the module is destroyed later.
  if (!servicoVariavel_) return;
  const std::vector<TnDM*> abertas = InstanciasDM(Contexto()).InstanciasAbertas();
  if (std::find(abertas.begin(), abertas.end(), servicoVariavel_) != abertas.end()) {
    TnClientDataSet& ds = servicoVariavel_->nClientDataSet();
    ds.AfterApplyUpdates.Remover(marcaAplicacao_);
    ds.AfterClose.Remover(marcaFechamento_);
  }
  servicoVariavel_ = nullptr;
  servicoVariavelAplicado_ = false;
}

// ---------------------------------------------------------------- field reactions

// The origin follows the third party's tax, contract kind and category.
void TnRuvDMTerceiroPgto::PassoTerceiro() {
  // An import keeps the origin it brought, and a third party that is not found leaves the field as
  // it is. Writing GPSORIGEM matters beyond the field itself, since nClientDataSetChange ties the
  // payment date, the RPA number and the service lines to it. For tax 2615 with variation 51 the
  // origin becomes 10, a rural purchase.
  TnClientDataSet& ds = nClientDataSet();
  const TnField& terceiro = ds.FieldByName("CODIGOTERC");
  if (!ds.EmEdicao() || terceiro.EhNulo() || Importacao()) return;
  auto linha = ExecutarSQL(Contexto().Conexao(), kSQLTerceiro03, {{"CODIGOTERC", terceiro.ComoInteger()}});
  if (linha->IsEmpty()) return;
  const int origem = SugerirOrigemGPS(InteiroDe(linha->FieldByName("CODIGOIMPOSTO")),
                                      InteiroDe(linha->FieldByName("VARIACAOIMPOSTO")),
                                      TextoDe(linha->FieldByName("TIPOCONTR")), TextoDe(linha->FieldByName("CATEGORIA")));
  ds.FieldByName("GPSORIGEM").DefinirValor(static_cast<std::int16_t>(origem));
}

// A competence typed gives the payment its last day when none is set, and
// the IRRF its variation.
void TnRuvDMTerceiroPgto::RegraCompetencia() {
  // Only an empty payment date is filled, while the IRRF variation is written each time. A
  // competence of 04/2025 gives a date in April; if it is then corrected to 05/2025 the April date
  // stays, and ChecarDataPagamento refuses it at the post until it is changed.
  TnClientDataSet& ds = nClientDataSet();
  const TnField& compet = ds.FieldByName("COMPET");
  if (compet.EhNulo()) return;
  const TnData data = compet.ComoData();
  TnField& pagamento = ds.FieldByName("DATAPGTO");
  if (pagamento.EhNulo()) pagamento.DefinirValor(FimDoMesPagamento(data));
  ds.FieldByName("VARIACAOIMPOSTOIRRF")
      .DefinirValor(static_cast<std::int16_t>(VariacaoIRRFDaCompetencia(data.Ano(), data.Mes())));
}

// A rural purchase is paid on the last day of its invoice's month.
void TnRuvDMTerceiroPgto::RegraDataPagamentoRural() {
  // Unlike RegraCompetencia, this replaces a date already filled: for a rural purchase the invoice
  // date rules. Without an invoice date, or with another origin, the payment date is left alone.
  TnClientDataSet& ds = nClientDataSet();
  const TnField& emissao = ds.FieldByName("DATAEMISSAO");
  if (!EhCompraProdutorRural(InteiroDe(ds.FieldByName("GPSORIGEM"))) || emissao.EhNulo()) return;
  ds.FieldByName("DATAPGTO").DefinirValor(FimDoMesPagamento(emissao.ComoData()));
}

// A purchase of rural production has no RPA; a payment that stops being one
// takes the company's next number.
void TnRuvDMTerceiroPgto::RegraRPA() {
  // A number already given is kept while the origin moves between kinds that are not rural, so a
  // new one is taken only for an empty field and a known company. Changing the origin from 1 to 10
  // and back clears the number and then asks for the next one, which need not be the number it
  // had.
  TnClientDataSet& ds = nClientDataSet();
  TnField& rpa = ds.FieldByName("NUMERORPA");
  if (EhCompraProdutorRural(InteiroDe(ds.FieldByName("GPSORIGEM")))) {
    rpa.Clear();
  } else if (rpa.EhNulo() && !ds.FieldByName("CODIGOEMPRESA").EhNulo()) {
    rpa.DefinirValor(ProximoNumeroRPA(ds.FieldByName("CODIGOEMPRESA").ComoInteger()));
  }
}

// The default bank data (DADOBANCO 2) are the third party's registry's.
void TnRuvDMTerceiroPgto::DadosBancariosPadrao() {
  // Runs when either DADOBANCO or the third party changes, so switching the third party under the
  // default option brings the new one's data. A third party without a bank record for this company
  // leaves the payment's fields as they are, while a record with blank items clears the matching
  // ones.
  TnClientDataSet& ds = nClientDataSet();
  const TnField& terceiro = ds.FieldByName("CODIGOTERC");
  if (InteiroDe(ds.FieldByName("DADOBANCO")) != 2 || terceiro.EhNulo()) return;
  auto banco = ExecutarSQL(Contexto().Conexao(),
                           "SELECT B.MODOPGTO, B.CODIGOBANCO, B.TIPOCONTA, B.NUMEROAGENCIA, B.NUMEROCONTA, B.DIGITOCONTA "
                           "FROM TERCEIROBANCO B WHERE B.CODIGOEMPRESA = :E AND B.CODIGOTERC = :T",
                           {{"E", ds.FieldByName("CODIGOEMPRESA").ComoInteger()}, {"T", terceiro.ComoInteger()}});
  if (banco->IsEmpty()) return;
  for (const char* nome : kCamposBancoPagamento) {
    const TnField& origem = banco->FieldByName(nome);
    TnField& destino = ds.FieldByName(nome);
    if (origem.EhNulo() || TextoDe(origem).empty()) {
      // An absent account type becomes 1 instead of being cleared like the other items.
      if (std::string(nome) == "TIPOCONTA") destino.DefinirValor(std::int16_t{1});
      else destino.Clear();
    } else if (std::string(nome) == "NUMEROCONTA") {
      // The account number is stored as an integer, so its punctuation is dropped: "12.345-6"
      // becomes 123456. Keeping at most 18 digits guarantees that stoll cannot overflow, as a
      // 64-bit integer holds any number of 18 digits. Text without a digit clears the field,
      // because stoll would throw on an empty string.
      const std::string digitos = SomenteDigitos(origem.ComoString());
      if (digitos.empty()) destino.Clear();
      else destino.DefinirValor(static_cast<std::int64_t>(std::stoll(digitos.substr(0, 18))));
    } else {
      destino.DefinirValor(origem.Valor());
    }
  }
}

// The other company's default cost centre, when it has one.
void TnRuvDMTerceiroPgto::CentroCustoOutraEmpresa() {
  // Two kinds of absence are told apart: when the pair of company and other company has no row the
  // typed centre stays, but when the row exists with a null or 0 centre the field is cleared, so
  // no centre of a previously chosen company remains.
  TnClientDataSet& ds = nClientDataSet();
  const TnField& outra = ds.FieldByName("CODIGOOUTEMP");
  if (outra.EhNulo()) return;
  auto linha = ExecutarSQL(Contexto().Conexao(),
                           "SELECT O.CODIGOCENTROCUSTO AS CENTROCUSTOPADRAO FROM OUTRAEMPEMP O WHERE O.CODIGOEMPRESA = :E AND O.CODIGOOUTEMP = :O",
                           {{"E", ds.FieldByName("CODIGOEMPRESA").ComoInteger()}, {"O", outra.ComoInteger()}});
  if (linha->IsEmpty()) return;
  const TnField& padrao = linha->FieldByName("CENTROCUSTOPADRAO");
  TnField& centro = ds.FieldByName("CODIGOCENTROCUSTO");
  if (!padrao.EhNulo() && padrao.ComoInteger() != 0)
    centro.DefinirValor(padrao.ComoInteger());
  else
    centro.Clear();
}

// ---------------------------------------------------------------- checks

bool TnRuvDMTerceiroPgto::SoCamposDescritivosNoDelta(const TnDelta& delta) const {
  // The counterpart of AlteracaoSoDescritiva for the write phase, where the changes are known from
  // the delta. Both consult camposDescritivos_, so a field added there changes the check before
  // the post and the recalculation after the write together. A delta with no changed field counts
  // as descriptive.
  for (int i = 0; i < delta.FieldCount(); ++i)
    if (delta.Alterado(i) && !camposDescritivos_.count(delta.Field(i).Nome())) return false;
  return true;
}

// Compares each field with its old value. Null on both sides is no change, null on one side is.
// Changing only SERIE answers true; moving DATAPGTO from 10/05 to 31/05 answers false. A new row
// is never descriptive, whatever was typed, so it goes through the period check.
bool TnRuvDMTerceiroPgto::AlteracaoSoDescritiva() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() == TnDataSetState::dsInsert) return false;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TnField& campo = ds.Fields(i);
    const TnValor antes = campo.OldValue();
    if (antes.EhNulo() && campo.EhNulo()) continue;
    if (!antes.EhNulo() && !campo.EhNulo() && antes == campo.Valor()) continue;
    if (!camposDescritivos_.count(campo.Nome())) return false;
  }
  return true;
}

// The refusals come before MarcarSincronizacoes, so a row that is turned down marks nothing for
// sending. The marks must be set here, while the fields still give their old values to compare. An
// import skips the first two checks, one of which may ask a question, but passes through all the
// others.
void TnRuvDMTerceiroPgto::ValidarDado() {
  TnRuvDMCadBase::ValidarDado();
  if (!Importacao()) {
    ChecarOrigemEOrganograma();
    ChecarOrigemMultas();
  }
  ChecarCodigoGPS();
  ChecarDataPagamento();
  ChecarImpostos();
  ChecarCentroCusto();
  ChecarDiasTrabalhados();
  ChecarPeriodoApuracao();
  AvisarTipoPagamentoIsento();
  MarcarSincronizacoes();
  AvisarRecalculoNecessario();
}

// What the post must bring in step besides the row: the RPA's publication
// (a new payment, or a change of its company, establishment, competence,
// number, third party or date) and the IRRF 588 record (a new payment, or a
// change of its IRRF tax, date or competence), on installations that send.
void TnRuvDMTerceiroPgto::MarcarSincronizacoes() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  // A field counts as changed when it went from null to a value or back, or when both values exist
  // and differ. Testing null first avoids comparing a missing value with a real one.
  auto mudou = [&](const char* nome) {
    const TnField& campo = ds.FieldByName(nome);
    const TnValor antes = campo.OldValue();
    return antes.EhNulo() != campo.EhNulo() || (!antes.EhNulo() && !(antes == campo.Valor()));
  };
  // Both marks are assigned on each validation, not merely raised, so an edit that touches none of
  // the listed fields lowers a mark left by an earlier one. A change of DATAPGTO raises both; a
  // change of NUMERORPA alone raises only the RPA mark.
  const bool envia = payroll::TemConfigNaoVanta();
  sincronizarRPA_ = envia && (inserindo || mudou("CODIGOEMPRESA") || mudou("CODIGOESTAB") || mudou("COMPET") ||
                              mudou("NUMERORPA") || mudou("CODIGOTERC") || mudou("DATAPGTO"));
  sincronizarIRRF0588_ = envia && (inserindo || mudou("CODIGOIMPOSTOIRRF") || mudou("VARIACAOIMPOSTOIRRF") ||
                                   mudou("DATAPGTO") || mudou("COMPET"));
}

// A saved payment changed in more than its descriptive fields: the other
// payments of the CPF in the competence need recalculating too.
void TnRuvDMTerceiroPgto::AvisarRecalculoNecessario() {
  // The state is compared with dsEdit because a new payment gets no such notice. The message only
  // informs: the save goes on, and the other payments are not recalculated by it.
  if (nClientDataSet().State() != TnDataSetState::dsEdit || AlteracaoSoDescritiva()) return;
  nMessageDlg(kMsgRecalcularServicosTerc, TnTipoDialogo::Aviso, {"OK"});
}

// ---------------------------------------------------------------- recalculation

// A payment about to be deleted: its competence's eSocial period must be open.
void TnRuvDMTerceiroPgto::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnRuvDMCadBase::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete) return;
  // A deletion has no new values, so the company and the competence are read from the old ones.
  // The test stands in the hook before the write so that an exception from it keeps the payment in
  // place.
  const int campoCompet = delta.IndiceCampo("COMPET");
  const TnValor compet = delta.OldValue(campoCompet);
  if (compet.EhNulo()) return;
  bookkeeping::TneSocialUtil::ValidarPeriodoApuracaoeSocial(
      Contexto().Conexao(), static_cast<int>(delta.OldValue(delta.IndiceCampo("CODIGOEMPRESA")).ComoInteger()),
      compet.ComoData());
}

// A payment written: its base lines rebuilt and its services recalculated,
// on the desktop and in the cloud alike (the import's instance aside).
void TnRuvDMTerceiroPgto::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnRuvDMCadBase::nDataSetProviderAfterUpdateRecord(delta, kind);
  // A deleted payment takes a separate path: there are no lines left to recalculate, only its
  // eSocial events to redo. The path ends here, so the deleted payment is not added to aplicados_
  // and is neither notified nor published.
  if (kind == TnUpdateKind::ukDelete && !Importacao()) {
    ReGerarEventosDoCPF(delta);
    return;
  }
  if (kind == TnUpdateKind::ukDelete || Nome() == "nRuvDMTerceiroPgtoImp" || Importacao()) return;
  // NUMERORPA is a descriptive field but also one the RPA's publication depends on. Changing it
  // alone therefore skips the recalculation, yet the payment must still enter aplicados_, or
  // PublicarRPA would have nothing to send.
  if (kind == TnUpdateKind::ukModify && SoCamposDescritivosNoDelta(delta)) {
    if (sincronizarRPA_) aplicados_.push_back(PagamentoDoDelta(delta));
    return;
  }
  const TnPagamentoTerceiro pgto = PagamentoDoDelta(delta);
  aplicados_.push_back(pgto);
  // The recalculation is the left operand on purpose of its effect: it must run for each payment
  // that gets here, and the alimony line may be read only after it. With the operands swapped, a
  // payment without alimony would not be recalculated at all. The screen is only requested here;
  // nClientDataSetAfterApplyUpdates opens it when the records have been applied.
  if (RecalcularPagamento(pgto) > 1 &&
      payroll::PegarValorTerceiroPgtoServico(Contexto().Conexao(), pgto.chave, payroll::kServicoPensao).Sinal() > 0)
    abrirPensaoAposAplicar_ = true;
}

// A deleted payment whose eSocial events were recorded: its third party's
// CPF has the competence's remuneration and payments recorded again from
// what is left (the competence reopened first when closed; an event with
// nothing left excluded).
void TnRuvDMTerceiroPgto::ReGerarEventosDoCPF(const TnDelta& delta) {
  const auto marcado = [&](const char* campo) {
    const TnValor v = PegarValorDelta(delta, campo);
    return !v.EhNulo() && std::string(ApararEspacos(v.ComoString())) == "1";
  };
  // One of the two marks is enough, as either event may need redoing. A payment never sent leaves
  // here without a query.
  if (!marcado("GEROUTRANSACAOESOCIAL1200") && !marcado("GEROUTRANSACAOESOCIAL1210")) return;
  const TnPagamentoTerceiro pgto = PagamentoDoDelta(delta);
  const TnValor cpf = PegarValorCampo(Contexto().Conexao(), "TERCEIRO", "CPFTERC", "CODIGOTERC = :T",
                                      {{"T", pgto.chave.codigoTerc}});
  // A third party without CPF ends quietly, unlike in GerarTransacaoeSocial, where it is an error:
  // here an exception would get in the way of the deletion.
  if (cpf.EhNulo() || SomenteDigitos(cpf.ComoString()).empty()) return;
  const TnValor pagamento = PegarValorDelta(delta, "DATAPGTO");
  bookkeeping::TnRuveSocialGravarEventoS1298::ReGerarEventosPeriodicosCompetenciaCPF(
      Contexto(), pgto.chave.codigoEmpresa, pgto.chave.compet, cpf.ComoString(), bookkeeping::kIndApuracaoMensal,
      NomeClasse(), pagamento.EhNulo() ? TnData() : pagamento.ComoData());
}

// The list is cleared only after its two consumers, the notification and the publication, have
// gone through it; otherwise the next save would treat these payments again. The alimony mark is
// lowered before the screen opens, so that another save made meanwhile does not open it a second
// time.
void TnRuvDMTerceiroPgto::nClientDataSetAfterApplyUpdates() {
  TnRuvDMCadBase::nClientDataSetAfterApplyUpdates();
  AtualizarLinhasAbertas();
  if (!Importacao()) NotificarServicosDecorrentes();
  PublicarRPA();
  aplicados_.clear();
  if (!abrirPensaoAposAplicar_) return;
  abrirPensaoAposAplicar_ = false;
  AbrirDetalhePensao();
}

// A cooperative's payment (origin 4) changes the company's EFD-Reinf
// derived services of its competence.
void TnRuvDMTerceiroPgto::NotificarServicosDecorrentes() {
  // The origin is read from the stored row because PagamentoDoDelta does not carry it. A row that
  // no longer exists, or has no origin, is skipped like one of another origin.
  for (const TnPagamentoTerceiro& p : aplicados_) {
    const TnValor origem = PegarValorCampo(
        Contexto().Conexao(), "TERCEIROPGTO", "GPSORIGEM",
        "CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C AND SEQ = :S",
        {{"E", p.chave.codigoEmpresa}, {"T", p.chave.codigoTerc}, {"C", p.chave.compet}, {"S", p.chave.seq}});
    if (origem.EhNulo() || origem.ComoInteger() != 4) continue;
    NotificarServicoDecorrenteReinf(
        {.CodigoEmpresa = p.chave.codigoEmpresa, .CodigoEstab = p.codigoEstab, .Competencia = p.chave.compet});
  }
}

// The saved RPA payments go to the companion portal once the save is
// committed; a failed reply is shown and the payment stays saved.
void TnRuvDMTerceiroPgto::PublicarRPA() {
  // The mark is lowered first, so one validated change is sent once. The payment date is read back
  // from the table, as aplicados_ holds only the key and the establishment.
  if (!sincronizarRPA_) return;
  sincronizarRPA_ = false;
  std::vector<TnRPA> pagamentos;
  for (const TnPagamentoTerceiro& p : aplicados_) {
    const TnValor data = PegarValorCampo(
        Contexto().Conexao(), "TERCEIROPGTO", "DATAPGTO",
        "CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C AND SEQ = :S",
        {{"E", p.chave.codigoEmpresa}, {"T", p.chave.codigoTerc}, {"C", p.chave.compet}, {"S", p.chave.seq}});
    pagamentos.push_back({.CodigoEmpresa = p.chave.codigoEmpresa,
                          .CodigoEstab = p.codigoEstab,
                          .Competencia = p.chave.compet,
                          .NumeroRPA = std::to_string(p.chave.seq),
                          .CodigoTerceiro = std::to_string(p.chave.codigoTerc),
                          .Vencimento = data.EhNulo() ? TnData() : data.ComoData()});
  }
  // The lambda owns a copy of the list: it may run after this method has returned and aplicados_
  // has been cleared. Since it waits for the commit, a save that is rolled back sends nothing to
  // the portal.
  Contexto().Conexao().AoConfirmar([pagamentos] { EnviarRPAsAoPortal(pagamentos); });
}

// PodeSincronizar is asked after the payments were added and before the progress window opens, so
// a batch that cannot go leaves no trace on screen. The total of 2 steps covers one before the
// sending and one after it. A failure is shown as a message and not thrown, with the reply first
// and each further message on its own line.
void EnviarRPAsAoPortal(const std::vector<TnRPA>& pagamentos) {
  TnRuvSincronizaKivRPA lote;
  for (const TnRPA& rpa : pagamentos) lote.Add(rpa);
  if (!lote.PodeSincronizar()) return;
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(2);
  progresso.IncProgressoTotal(kMsgSincronizandoKivRPA);
  lote.Sincronizar([](const std::string& retorno, bool sucesso, const std::vector<std::string>& mensagens) {
    if (sucesso) return;
    std::string texto = std::string(kMsgFalhaSincronizacaoKivRPA) + "\r\n" + retorno;
    for (const std::string& m : mensagens) texto += "\r\n" + m;
    nMessageDlg(texto, TnTipoDialogo::Aviso, {"OK"});
  });
  progresso.IncProgressoTotal();
  progresso.Fechar();
}

void TnRuvDMTerceiroPgto::RecalcularServicos() {
  const TnClientDataSet& ds = nClientDataSet();
  // A row in edit with only descriptive changes has nothing that would alter the calculation. The
  // remaining guard covers a closed or empty data set, which has no key to work with.
  if (ds.EmEdicao() && AlteracaoSoDescritiva()) return;
  if (!ds.Active() || ds.IsEmpty()) return;
  const TnPagamentoTerceiro pgto = PagamentoDaLinha(ds);
  int beneficiarios = 0;
  // The transaction holds the rebuilding of the base lines and the calculation together: if the
  // calculator throws, the payment does not stay with new base lines and old results.
  ExecutarNaTransacao(Contexto().Conexao(), [&] { beneficiarios = RecalcularPagamento(pgto); });
  const bool pensao =
      payroll::PegarValorTerceiroPgtoServico(Contexto().Conexao(), pgto.chave, payroll::kServicoPensao).Sinal() > 0;
  // The alimony value was read after the transaction, since the recalculation may have changed
  // that line. The lines are refreshed last, so they also show what was done in the alimony
  // screen.
  if (beneficiarios > 1 && pensao) AbrirDetalhePensao();
  AtualizarLinhasAbertas();
}

// In order: the period, the alimony, the base lines, the calculator; the
// discontinued incidences are noticed whatever the calculator's outcome.
int TnRuvDMTerceiroPgto::RecalcularPagamento(const TnPagamentoTerceiro& pgto) {
  TnDMConexao& conexao = Contexto().Conexao();
  bookkeeping::TneSocialUtil::ValidarPeriodoApuracaoeSocial(conexao, pgto.chave.codigoEmpresa,
                                                            pgto.chave.compet.InicioDoMes());
  // The number of beneficiaries is kept and returned for the callers, who open the distribution
  // only above 1. With 1 beneficiary and a positive alimony value the payment is recalculated and
  // no screen opens.
  const int beneficiarios = ChecarPensaoTerceiroPgto(conexao, pgto.chave);
  // The import's instance keeps the base lines it has; any other instance has them rebuilt before
  // the calculator runs.
  if (Nome() != "nRuvDMTerceiroPgtoImp") RecriarServicosBase(conexao, pgto);
  try {
    CalcularServicosTerceiro(conexao, pgto, sincronizarIRRF0588_);
  } catch (...) {
    // The IRRF mark belongs to one recalculation, so it is lowered on this path as well; otherwise
    // a failure would pass it on to the next payment recalculated. The bare throw then hands the
    // caller the original exception with its type intact.
    sincronizarIRRF0588_ = false;
    AvisarIncidenciasDoPagamento(pgto);
    throw;
  }
  sincronizarIRRF0588_ = false;
  AvisarIncidenciasDoPagamento(pgto);
  return beneficiarios;
}

void TnRuvDMTerceiroPgto::AvisarIncidenciasDoPagamento(const TnPagamentoTerceiro& pgto) {
  TnDMConexao& conexao = Contexto().Conexao();
  // The codes are read from the table because the recalculation has just written there and the
  // open lines may be behind. Empty text means there is nothing to tell and no dialog appears.
  auto linhas = conexao.Abrir(
      "SELECT CODIGOSERVICO FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C "
      "AND SEQ = :S ORDER BY CODIGOSERVICO",
      {{"E", pgto.chave.codigoEmpresa}, {"T", pgto.chave.codigoTerc}, {"C", pgto.chave.compet}, {"S", pgto.chave.seq}});
  std::vector<int> servicos;
  for (linhas->First(); !linhas->Eof(); linhas->Next())
    servicos.push_back(static_cast<int>(linhas->Valor(0).ComoInteger()));
  const std::string aviso = AvisoIncidenciasDescontinuadas(conexao, servicos);
  if (!aviso.empty()) nMessageDlg(aviso, TnTipoDialogo::Informacao, {"OK"});
}

// The open service lines of the payments are read again.
void TnRuvDMTerceiroPgto::AtualizarLinhasAbertas() {
  for (TnDMClientDataSet* d : Detalhes())
    if (auto* linhas = dynamic_cast<TnRuvDMTerceiroPgtoServico*>(d)) {
      // Lines being edited or holding changes not yet applied are not reread, as a refresh would
      // work against what the user has typed.
      if (!linhas->nClientDataSet().EmEdicao() && linhas->nClientDataSet().ChangeCount() == 0) linhas->Refresh();
    }
}

// A medical resident is paid through the calculation; a payment in a
// centralised unit is not integrated in the GPS unless the person says so.
void TnRuvDMTerceiroPgto::ChecarOrigemEOrganograma() {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroDe(ds.FieldByName("GPSORIGEM")) == 7) throw EnField("GPSORIGEM", kMsgMedicoResidente);
  const TnValor central =
      PegarValorCampo(Contexto().Conexao(), "ORGANOGRAMA", "CENTRAL",
                      "CODIGOEMPRESA = :E AND CODIGOESTAB = :F AND CLASSIFORGAN = :C",
                      {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()},
                       {"F", ds.FieldByName("CODIGOESTAB").Valor()},
                       {"C", ds.FieldByName("CLASSIFORGAN").Valor()}});
  // Only the mark "2" in the organisational unit leads to the question; a unit not found passes
  // without one. The trimming lets a padded "2 " count too.
  if (central.EhNulo() || std::string(ApararEspacos(central.ComoString())) != "2") return;
  // The answer is the position of the button, so 1 is "Sim" and whatever else gives up the post.
  // Reordering the two captions would reverse the meaning.
  if (nMessageDlg(kMsgOrganogramaCentralizado, TnTipoDialogo::Confirmacao, {"Não", "Sim"}) != 1) Abort();
}

void TnRuvDMTerceiroPgto::ChecarOrigemMultas() {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroDe(ds.FieldByName("GPSORIGEM")) != 8) return;
  const TnValor categoria = PegarValorCampo(Contexto().Conexao(), "TERCEIRO", "CATEGORIA", "CODIGOTERC = :T",
                                            {{"T", ds.FieldByName("CODIGOTERC").Valor()}});
  // A null category is read as "0", which is neither "13" nor "14", so a third party without a
  // category is refused for origin 8.
  const std::string texto = categoria.EhNulo() ? "0" : std::string(ApararEspacos(categoria.ComoString()));
  if (texto != "13" && texto != "14") throw EnField("GPSORIGEM", kMsgOrigemMultasCategoria);
}

void TnRuvDMTerceiroPgto::ChecarCodigoGPS() {
  const TnClientDataSet& ds = nClientDataSet();
  const int origem = InteiroDe(ds.FieldByName("GPSORIGEM"));
  // Only the presence of the code is required here, and only for these four origins. Whether it
  // belongs to an accepted tax group is left to ChecarImpostos, which in turn accepts an empty
  // code.
  if ((origem == 2 || origem == 3 || origem == 9 || origem == 10) && ds.FieldByName("CODIGOIMPOSTOGPS").EhNulo())
    throw EnField("CODIGOIMPOSTOGPS", kMsgCodigoGPSInvalido);
}

void TnRuvDMTerceiroPgto::ChecarDataPagamento() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& pagamento = ds.FieldByName("DATAPGTO");
  const TnField& compet = ds.FieldByName("COMPET");
  // The limit is the first day of the competence's month: for 05/2025, 30/04/2025 is refused and
  // 01/05/2025 passes. There is no upper limit, so paying in a later month is accepted. While
  // either date is empty nothing is compared.
  if (!pagamento.EhNulo() && !compet.EhNulo() && pagamento.ComoData() < compet.ComoData().InicioDoMes())
    throw EnField("DATAPGTO", kMsgPagamentoAntesCompetencia);
}

void TnRuvDMTerceiroPgto::ChecarImpostos() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& gps = ds.FieldByName("CODIGOIMPOSTOGPS");
  // The code and its variation are judged as a pair, so a valid code with a variation outside the
  // group is refused. The error is placed on the code's field in both cases.
  if (!gps.EhNulo() && !controleGPS_->ValidarImpostoGrupo(gps.Valor(), ds.FieldByName("VARIACAOIMPOSTOGPS").Valor()))
    throw EnField("CODIGOIMPOSTOGPS", payroll::kMsgImpostoIncorreto);
  const TnField& irrf = ds.FieldByName("CODIGOIMPOSTOIRRF");
  if (!irrf.EhNulo() && !controleIRRF_->ValidarImpostoGrupo(irrf.Valor(), ds.FieldByName("VARIACAOIMPOSTOIRRF").Valor()))
    throw EnField("CODIGOIMPOSTOIRRF", payroll::kMsgImpostoIncorreto);
}

void TnRuvDMTerceiroPgto::ChecarCentroCusto() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& centro = ds.FieldByName("CODIGOCENTROCUSTO");
  if (centro.EhNulo()) return;
  const TnValor tipo = PegarValorCampo(Contexto().Conexao(), "CENTROCUSTO", "TIPOCENTROCUSTO",
                                       "CODIGOEMPRESA = :E AND CODIGOCENTROCUSTO = :C",
                                       {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"C", centro.Valor()}});
  // A null kind covers a centre that does not exist in this company, which is refused with the
  // same message as kind 1.
  if (tipo.EhNulo() || tipo.ComoInteger() == 1) throw EnField("CODIGOCENTROCUSTO", kMsgCentroCustoAnalitico);
}

// Checked whenever the days are typed, whatever the cost centre.
void TnRuvDMTerceiroPgto::ChecarDiasTrabalhados() {
  const TnField& dias = nClientDataSet().FieldByName("DIASTRABALHADOS");
  // A field the user cannot edit is not judged, since the user could not correct it. An empty one
  // passes, but a typed 0 is refused just like 32.
  if (dias.EhNulo() || !CampoEditavel("DIASTRABALHADOS")) return;
  const std::int64_t n = dias.ComoInteger();
  if (n < 1 || n > 31) throw EnField("DIASTRABALHADOS", kMsgDiasTrabalhados);
}

// Any change but a descriptive one reaches the competence's eSocial period,
// on a new payment and on a saved one alike.
void TnRuvDMTerceiroPgto::ChecarPeriodoApuracao() {
  // A new payment never counts as descriptive, so it is checked here without a separate test. For
  // a saved one this avoids refusing, in a closed period, a change such as the bank account.
  if (AlteracaoSoDescritiva()) return;
  const TnClientDataSet& ds = nClientDataSet();
  bookkeeping::TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(),
                                                            InteiroDe(ds.FieldByName("CODIGOEMPRESA")),
                                                            ds.FieldByName("COMPET").ComoData());
}

void TnRuvDMTerceiroPgto::AvisarTipoPagamentoIsento() {
  const int tipo = InteiroDe(nClientDataSet().FieldByName("TIPOPAGAMENTO"));
  // The message only informs: its answer is not used and the post continues.
  if (tipo == 4 || tipo == 5) nMessageDlg(kMsgTipoPagamentoIsento, TnTipoDialogo::Informacao, {"ok"});
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCTerceiroPgto::ConfigurarTabela() {
  // The index texts name the field sequences; NOMETERC can be indexed because the lookup's own
  // query joins the third party, while the payment's query does not bring it.
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Compet / Terceiro", "CODIGOEMPRESA;COMPET;CODIGOTERC;SEQ");
  nClientDataSet().AddIndex("Nome / Compet", "CODIGOEMPRESA;NOMETERC;COMPET;SEQ");
}

void TnRuvDCTerceiroPgto::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  const std::pair<const char*, const char*> rotulos[] = {
      {"NOMETERC", "Nome"}, {"VALORBRUTO", "Valor Bruto"}, {"NOMEESTAB", "Razão Social"}, {"DESCRORGAN", "Descrição"}};
  for (const auto& [campo, rotulo] : rotulos) RotularCampoJuntado(ds, campo, rotulo);
  // FindField answers null for an absent field, so the format is set only when the gross value is
  // among the lookup's fields.
  if (TnField* bruto = ds.FindField("VALORBRUTO")) bruto->DisplayFormat = "#,##0.00";
}

}  // namespace corvane

namespace nRuvDMTerceiroPgto_U {
namespace {
// Registers the unit with the framework: the query that PassoTerceiro asks for by name, the two
// classes with their facts, and the external functions. Those functions are registered at the
// start and removed at the end as a pair, so a function added to one side needs its counterpart in
// the other.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLTerceiro03, corvane::kTextoTerceiro03}},
                                    .aoIniciar = corvane::RegistrarFuncoesTerceiroPgto,
                                    .aoFinalizar = corvane::DesregistrarFuncoesTerceiroPgto},
                                   fw::Classe<corvane::TnRuvDMTerceiroPgto>(corvane::kFatosTerceiroPgto),
                                   fw::Classe<corvane::TnRuvDCTerceiroPgto>(corvane::kFatosConsultaTerceiroPgto));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTerceiroPgto_U
