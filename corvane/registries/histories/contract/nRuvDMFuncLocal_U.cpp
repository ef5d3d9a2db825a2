#include "nRuvDMFuncLocal_U.h"

#include <algorithm>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/bookkeeping/nAvisoEventoExclusao_U.h"
#include "platform/bookkeeping/nESocialEventoS2206_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesContratoFolha_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nFuncoesConsultaFolha_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nSituacaoContrato_U.h"
#include "corvane/registries/company/nRuvDMCategMinReg_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasseFuncLocal = "TnRuvDMFuncLocal";
constexpr const char* kClasseTomadoresFuncLocal = "TnRuvDMFuncOutraEmp";
constexpr const char* kTituloTomadores = "Tomadores de Serviço";

constexpr TnFatosClasse kFatosFuncLocal{.categoria = menu::kHistoricos,
                                        .caption = "Locais/Filiais/Tomadores de Serviços",
                                        .ordem = 70,
                                        .tabela = "FUNCLOCAL",
                                        .sql = "SELECT T.* FROM FUNCLOCAL T ORDER BY T.CODIGOEMPRESA, "
                                               "T.CODIGOFUNCCONTR, T.DATATRANSF"};
constexpr TnFatosClasse kFatosConsultaFuncLocal = ConsultaDe(
    kFatosFuncLocal,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Local do Funcionário",
     .ordem = 70,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATATRANSF, T.CODIGOESTAB, T.CLASSIFORGAN, "
            "T.CODIGOMOTIVO, T.TIPOTRANSF FROM FUNCLOCAL T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
            "T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
            "C.CODIGOFUNCPESSOA ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATATRANSF",
     .criarMenu = false});

// The contract's rows latest first (FuncLocal03) are registered with the
// previous contracts. The row before a transfer date.
constexpr const char* kTextoFuncLocal05 =
    "SELECT {LIMIT(0, 1)} L.CODIGOESTAB, L.CLASSIFORGAN, L.LIVROREG, L.FOLHALIVROREG, L.FICHAREG, "
    "L.DATAHORACADAST, L.TIPOADMRAIS, L.TIPOADMCAGED, L.INDICATADM, L.TIPOADM FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND L.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND L.DATATRANSF < :DATATRANSF ORDER BY L.DATATRANSF DESC";
// The establishment's highest registration card.
constexpr const char* kSQLFuncLocal08 = "FuncLocal08";
constexpr const char* kTextoFuncLocal08 =
    "SELECT {LIMIT(0, 1)} L.FICHAREG FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "L.CODIGOESTAB = :CODIGOESTAB AND L.FICHAREG IS NOT NULL ORDER BY L.FICHAREG DESC";
// The row in force on a date.
constexpr const char* kTextoFuncLocal12 =
    "SELECT {LIMIT(0, 1)} L.CODIGOESTAB FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "L.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND L.DATATRANSF <= :DATATRANSF ORDER BY L.DATATRANSF DESC";
// The calculation periods whose per-employee data took this row.
constexpr const char* kTextoFuncPerCalculoLocal =
    "SELECT DISTINCT FP.CODIGOPERCALCULO FROM FUNCPERCALCULO FP WHERE FP.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "FP.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND FP.DATALOCAL = :DATAINICIAL ORDER BY FP.CODIGOPERCALCULO";
constexpr const char* kSQLCfgEstabRuv02 = "CfgEstabRuv02";
constexpr const char* kTextoCfgEstabRuv02 =
    "SELECT C.FICHAREG FROM CFGESTABRUV C WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOESTAB = :CODIGOESTAB";
constexpr const char* kTextoFuncContratoUpd =
    "UPDATE FUNCCONTRATO SET SIGLAESTADOMINREG = :SIGLAESTADOMINREG, CODIGOCATEG = :CODIGOCATEG "
    "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR";

constexpr const char* kPrefixoErroSaida = "TnRuvDMFuncLocalOutraEmp.GravaTransferenciaFuncionarioSaida\r\n";

constexpr int kRaisPrimeiroEmpregoFuncLocal = 1;
constexpr int kRaisReempregoFuncLocal = 2;

constexpr const char* kCamposDoLivro[] = {"LIVROREG", "FOLHALIVROREG", "FICHAREG"};
// The tag an expression names a field by ("FIELD_LIVROREG").
constexpr std::string_view kPrefixoEtiqueta = "FIELD_";

bool EhCampoDoLivro(std::string_view campo) {
  return std::any_of(std::begin(kCamposDoLivro), std::end(kCamposDoLivro),
                     [&](const char* c) { return IguaisSemCaixa(campo, c); });
}

std::string Texto(const TnField& f) { return std::string(ApararEspacos(f.ComoString())); }

TnParametros ChaveContrato(const TnValor& empresa, const TnValor& contrato) {
  return {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}};
}

std::unique_ptr<TnClientDataSet>& Abrir(std::unique_ptr<TnClientDataSet>& cursor, const char* nome,
                                        const TnParametros& p) {
  AbrirOuAtualizar(cursor, nome, p);
  return cursor;
}

}  // namespace

bool TipoAdmCagedValido(const std::string& tipo) {
  for (const char* t : {"10", "20", "25", "35", "70"})
    if (tipo == t) return true;
  return false;
}

bool TipoAdmRaisValido(int tipo) { return (tipo >= 1 && tipo <= 5) || tipo == 7 || (tipo >= 9 && tipo <= 13); }

bool MesmaFilialDoAnterior(const TnClientDataSet* anterior, const TnValor& estab) {
  return anterior && !estab.EhNulo() && anterior->FieldByName("CODIGOESTAB").Valor() == estab;
}

std::optional<TnValor> ValorDoLocalAnterior(const TnClientDataSet* anterior, const TnValor& estab,
                                            std::string_view campo) {
  auto eh = [&](const char* c) { return IguaisSemCaixa(campo, c); };
  if (MesmaFilialDoAnterior(anterior, estab)) {
    if (eh("TIPOTRANSF")) return TnValor(std::int16_t{kTransfOrganograma});
    const TnField* f = anterior->FindField(campo);
    if (!f) return std::nullopt;
    return f->Valor();
  }
  if (EhCampoDoLivro(campo)) return TnValor();
  if (eh("DATAHORACADAST")) return TnValor(TnDataHora::Agora());
  if (eh("TIPOADMRAIS")) return TnValor(std::int16_t{kRaisTransfSemOnus});
  if (eh("TIPOADMCAGED")) return TnValor(std::string(kCagedTransferenciaEntrada));
  if (eh("TIPOAFASTRAIS")) return TnValor(std::string("31"));
  if (eh("TIPOAFASTCAGED")) return TnValor(std::string("80"));
  if (eh("TIPOAFASTSEFIP")) return TnValor(std::string("N3"));
  if (eh("TIPOTRANSF")) return TnValor(std::int16_t{kTransfFilial});
  return std::nullopt;
}

// After a contract's first row the admission kinds are the previous row's
// (same establishment) or a transfer's: never typed. The first row keeps them
// open: it is the contract's admission. An import writes what it brings.
void TnRuvDMFuncLocal::TravarTiposAdmissao(const TnClientDataSet* anterior) {
  const bool livres = Importacao() || anterior == nullptr;
  EdEnabledField("TIPOADMRAIS", livres);
  EdEnabledField("TIPOADMCAGED", livres);
}

TnData TnRuvDMFuncLocal::DataTransf() const {
  const TnField& f = nClientDataSet().FieldByName("DATATRANSF");
  return f.EhNulo() ? TnData() : f.ComoData();
}

// The exporter knows the dataset before the configuration runs. Each row
// lists the contract's allocations and owns those starting on its date.
void TnRuvDMFuncLocal::DataModuleCreate() {
  exportacao_->SetDataSet(nClientDataSet());
  TnRuvDMCDSDataInicial::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseTomadoresFuncLocal,
                  .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                  .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                  .nome = "Local",
                  .titulo = kTituloTomadores,
                  .emGrade = true,
                  .camposMestrePosse = "DATATRANSF",
                  .camposDetalhePosse = "DATAINICIAL"});
}

bool TnRuvDMFuncLocal::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (IguaisSemCaixa(info.classe, kClasseTomadoresFuncLocal) && !UtilizaRateio()) return false;
  return TnRuvDMCDSDataInicial::DetalheVisivel(info);
}

void TnRuvDMFuncLocal::nClientDataSetAfterInsert() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterInsert();
  TravarTiposAdmissao(nullptr);
  exportacao_->SetOperacao(kOperacaoVexInclusao);
}

void TnRuvDMFuncLocal::nClientDataSetAfterEdit() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterEdit();
  exportacao_->SetOperacao(kOperacaoVexAlteracao);
}

void TnRuvDMFuncLocal::nClientDataSetAfterScroll() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterScroll();
  ControlarPelaLinhaMostrada();
}

void TnRuvDMFuncLocal::nClientDataSetAfterCancel() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterCancel();
  ControlarPelaLinhaMostrada();
}

void TnRuvDMFuncLocal::ControlarPelaLinhaMostrada() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsBrowse || ds.IsEmpty() || Empresa().EhNulo() || Contrato().EhNulo() ||
      DataTransf().EhZero())
    return;
  const TnClientDataSet* anterior = LocalAnterior();
  TravarTiposAdmissao(anterior);
  // As a detail the screen deletes no row at all.
  if (!DmMaster()) ConfigurarActionForm({TnActBtnForm::Excluir}, anterior != nullptr);
}

void TnRuvDMFuncLocal::nClientDataSetAfterApplyUpdates() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterApplyUpdates();
  exportacao_->AfterApplyUpdates();
}

void TnRuvDMFuncLocal::DataModuleDestroy() {
  DestruirSQL(anterior_);
  DestruirSQL(ultimos_);
  DestruirSQL(periodos_);
  TnRuvDMCDSDataInicial::DataModuleDestroy();
}

// ---------------------------------------------------------------- configuration

void TnRuvDMFuncLocal::AntesConfigurar() {
  TnRuvDMCDSDataInicial::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField(kCampoCategoriaMinReg))
    ds.AdicionarCampo(kCampoCategoriaMinReg, {TnTipoCampo::SmallInt}).ProviderFlags.inUpdate = false;
}

// The event action is not this history's: it stays off.
void TnRuvDMFuncLocal::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  SetAcaoGerarTransacaoHabilitada(false);
  AplicarModoDetalhe(true);
  ConfigurarCampoCategoriaMinReg(*this);
  exportacao_->DepoisConfigurar(*this);
}

void TnRuvDMFuncLocal::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCDSDataInicial::ConfigurarAutoValor(campo);
  if (campo) return;
  GravarTipoAlteracaoeSocial();
  CarimbarAuditoria();
}

TnClientDataSet* TnRuvDMFuncLocal::LocalAnterior() {
  TnParametros p = ChaveContrato(Empresa(), Contrato());
  p.Adicionar("DATATRANSF", DataTransf());
  auto& ds = Abrir(anterior_, kSQLFuncLocal05, p);
  return ds->IsEmpty() ? nullptr : ds.get();
}

bool TnRuvDMFuncLocal::EstabelecimentoMudou() const {
  const TnField& estab = nClientDataSet().FieldByName("CODIGOESTAB");
  return nClientDataSet().State() == TnDataSetState::dsInsert || !(estab.OldValue() == estab.Valor());
}

// A row in the establishment of the row before continues its registration
// data as an organisational move; one in another establishment is a branch
// transfer with the exit codes of the one left.
void TnRuvDMFuncLocal::PreencherDoAnterior(bool peloEstabelecimento) {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() || Empresa().EhNulo() || Contrato().EhNulo() || DataTransf().EhZero()) return;
  const TnField& estab = ds.FieldByName("CODIGOESTAB");
  if (estab.EhNulo()) {
    if (peloEstabelecimento)
      for (const char* c : kCamposLocalTransferencia) ds.FieldByName(c).Clear();
    return;
  }
  const TnClientDataSet* anterior = LocalAnterior();
  TravarTiposAdmissao(anterior);
  const bool mesma = MesmaFilialDoAnterior(anterior, estab.Valor());
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  for (const char* c : mesma ? std::span<const char* const>(kCamposLocalMesmaFilial) : std::span<const char* const>(kCamposLocalTransferencia)) {
    // An edited row in another establishment keeps its book data.
    if (!mesma && !inserindo && EhCampoDoLivro(c)) continue;
    const std::optional<TnValor> v = ValorDoLocalAnterior(anterior, estab.Valor(), c);
    if (!v) continue;
    TnField& f = ds.FieldByName(c);
    if (v->EhNulo()) f.Clear(); else f.DefinirValor(*v);
  }
}

void TnRuvDMFuncLocal::nClientDataSetChange(TnField& campo) {
  TnRuvDMCDSDataInicial::nClientDataSetChange(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (IguaisSemCaixa(campo.Nome(), "CODIGOESTAB")) {
    PreencherDoAnterior(true);
    ControlarCategoria();
  }
  if (!IguaisSemCaixa(campo.Nome(), "TIPOADMRAIS") || !ds.EmEdicao()) return;
  const int rais = InteiroOuZero(campo);
  if (rais == kRaisPrimeiroEmpregoFuncLocal || rais == kRaisReempregoFuncLocal)
    ds.FieldByName("TIPOADMCAGED").DefinirValor(TnValor(std::string(rais == kRaisPrimeiroEmpregoFuncLocal ? "10" : "20")));
  if (rais == kRaisPrimeiroEmpregoFuncLocal) {
    ds.FieldByName("INDICATADM").DefinirValor(std::int16_t{1});
    ds.FieldByName("TIPOADM").DefinirValor(std::int16_t{1});
  }
}

void TnRuvDMFuncLocal::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDMCDSDataInicial::nClientDataSetDefIntExit(campo);
  if (!IguaisSemCaixa(campo.Nome(), "DATATRANSF")) return;
  ChecarDataTransfPosterior();
  if (!nClientDataSet().FieldByName("CODIGOESTAB").EhNulo()) PreencherDoAnterior(false);
  ControlarCategoria();
}

bool TnRuvDMFuncLocal::MudaFilialEmVigor() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& estab = ds.FieldByName("CODIGOESTAB");
  if (ds.State() != TnDataSetState::dsInsert) return !(estab.OldValue() == estab.Valor());
  if (Empresa().EhNulo() || Contrato().EhNulo() || DataTransf().EhZero()) return true;
  const TnClientDataSet* anterior = LocalAnterior();
  return !anterior || !(anterior->FieldByName("CODIGOESTAB").Valor() == estab.Valor());
}

void ConfigurarCampoCategoriaMinReg(TnDMClientDataSet& dm) {
  TnFieldDefinicao& categoria = dm.GetDefinicao(kCampoCategoriaMinReg);
  categoria.SetDisplayLabel(kLabelCategoriaMinReg);
  categoria.SetLinkLookupCadastro(kClasseCategMinReg);
  categoria.SetLinkLookupDataSetNome(kClasseConsultaCategMinReg);
  categoria.SetLinkLookupResultField("DESCRCATEG");
  categoria.SetMensagemValorInvalido(kMsgCategoriaMinRegInvalida);
  dm.nClientDataSet().FieldByName(kCampoCategoriaMinReg).DisplayLabel = kLabelCategoriaMinReg;
  dm.EdEnabledField(kCampoCategoriaMinReg, false);
}

std::string EstadoMinimoRegionalContrato(const TnValor& empresa, const TnValor& contrato) {
  if (empresa.EhNulo() || contrato.EhNulo()) return {};
  const TnValor estado = PegarValorCampo("FUNCIONARIO", "SIGLAESTADOMINREG", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                         {{"E", empresa}, {"C", contrato}});
  return estado.EhNulo() ? std::string() : std::string(ApararEspacos(estado.ComoString()));
}

bool ContratoTemCategoriasMinReg(const TnValor& empresa, const TnValor& contrato) {
  const std::string estado = EstadoMinimoRegionalContrato(empresa, contrato);
  return !estado.empty() && !ExecutarSQL(kSQLCategMinReg02, {{"SIGLAESTADO", TnValor(estado)}})->IsEmpty();
}

std::string TnRuvDMFuncLocal::EstadoMinimoRegional() const { return EstadoMinimoRegionalContrato(Empresa(), Contrato()); }

void TnRuvDMFuncLocal::ControlarCategoria() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const bool oferecer = !Importacao() && !ds.FieldByName("CODIGOESTAB").EhNulo() && MudaFilialEmVigor() &&
                        ContratoTemCategoriasMinReg(Empresa(), Contrato());
  EdEnabledField(kCampoCategoriaMinReg, oferecer);
  if (!oferecer) ds.FieldByName(kCampoCategoriaMinReg).Clear();
}

// The category's lookup (filtered to the contract's state) has refused one
// of another state before the post.
void TnRuvDMFuncLocal::GuardarEscolhaCategoria() {
  mudaFilial_ = MudaFilialEmVigor();
  categoria_ = mudaFilial_ ? InteiroOuZero(nClientDataSet().FieldByName(kCampoCategoriaMinReg)) : 0;
}

void TnRuvDMFuncLocal::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnRuvDMCDSDataInicial::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), kCampoCategoriaMinReg)) return;
  const std::string estado = ValorParaFiltro("SIGLAESTADO", TnValor(EstadoMinimoRegional()));
  filtro = filtro.empty() ? estado : "(" + filtro + ") AND " + estado;
}

// A new row cannot come before the contract's latest one; an existing row
// (its key fixed) is not held to it.
void TnRuvDMFuncLocal::ChecarDataTransfPosterior() {
  if (nClientDataSet().State() != TnDataSetState::dsInsert || DataTransf().EhZero() || Empresa().EhNulo() ||
      Contrato().EhNulo())
    return;
  auto& ultimos = Abrir(ultimos_, kSQLFuncLocal03, ChaveContrato(Empresa(), Contrato()));
  if (!ultimos->IsEmpty() && ultimos->FieldByName("DATATRANSF").ComoData() > DataTransf())
    throw EnField("DATATRANSF", kMsgDataTransfMenor);
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncLocal::ValidarDado() {
  TnRuvDMCDSDataInicial::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& estab = ds.FieldByName("CODIGOESTAB");
  if (!Empresa().EhNulo() && !estab.EhNulo()) {
    const TnValor scp = PegarValorCampo("ESTAB", "SOCIEDADECONTAPARTICIPACAO", "CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                                        {{"E", Empresa()}, {"F", estab.Valor()}});
    if (!scp.EhNulo() && ApararEspacos(scp.ComoString()) == "1") throw EnField("CODIGOESTAB", kMsgFilialSCP);
  }
  if (Texto(ds.FieldByName("CLASSIFORGAN")).empty()) throw EnField("CLASSIFORGAN", kMsgOrganogramaNulo);
  if (Empresa().EhNulo() || Empresa().ComoInteger() < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (InteiroOuZero(estab) < 1) throw EnField("CODIGOESTAB", kMsgFilialInvalida);
  if (Contrato().EhNulo() || Contrato().ComoInteger() < 1) throw EnField("CODIGOFUNCCONTR", kMsgContratoInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOMOTIVO")) < 1) throw EnField("CODIGOMOTIVO", kMsgMotivoInvalido);
  if (ds.FieldByName("DATAHORACADAST").EhNulo()) throw EnField("DATAHORACADAST", kMsgDataHoraCadastroVazia);
  if (DataTransf().EhZero()) throw EnField("DATATRANSF", kMsgDataTransfVazia);
  const TnData admissao = payroll::PegarDataAdmFunc(Empresa().ComoInteger(), Contrato().ComoInteger());
  if (!admissao.EhZero() && DataTransf() < admissao) throw EnField("DATATRANSF", kMsgDataInicialAntesAdmissao);
  if (!TipoAdmCagedValido(Texto(ds.FieldByName("TIPOADMCAGED")))) throw EnField("TIPOADMCAGED", kMsgAdmCagedInvalida);
  if (!TipoAdmRaisValido(InteiroOuZero(ds.FieldByName("TIPOADMRAIS"))))
    throw EnField("TIPOADMRAIS", kMsgAdmRaisInvalida);
  ChecarTipoContratoDuracao("DATATRANSF");
}

void TnRuvDMFuncLocal::nClientDataSetBeforePost() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforePost();
  if (!Importacao() && !ContratoEstaAtivo(Empresa().ComoInteger(), Contrato().ComoInteger(), DataTransf()))
    throw EnField("DATATRANSF", kMsgDepoisDaRescisao);
  if (!Importacao()) GuardarEscolhaCategoria();
  NumerarFichaRegistro();
  if (nClientDataSet().State() == TnDataSetState::dsEdit && EstabelecimentoMudou()) {
    nShowMessage(kMsgCategoriaMinimoRegional);
    nShowMessage(kMsgAvaliarFichaRegistro);
  }
  if (!Importacao()) ChecarTiposTransferencia();
}

// Under a computerised registration the card is numbered per establishment:
// the next after its highest, or the establishment's first number.
void TnRuvDMFuncLocal::NumerarFichaRegistro() {
  auto cfg = ExecutarSQL(kSQLCfgEmpresaRuv01, {{"CODIGOEMPRESA", Empresa()}});
  if (cfg->IsEmpty() || Texto(cfg->FieldByName("REGISTROINFORMAT")) != "1") return;
  const TnValor tipo = PegarValorCampo(
      "FUNCCONTRATO FC JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR", "TC.TIPOCONTR",
      "FC.CODIGOEMPRESA = :E AND FC.CODIGOFUNCCONTR = :C", {{"E", Empresa()}, {"C", Contrato()}});
  const std::string classe(ApararEspacos(tipo.EhNulo() ? std::string() : tipo.ComoString()));
  if (EhTipoSemFichaRegistro(classe)) return;
  TnClientDataSet& ds = nClientDataSet();
  const TnValor estab = ds.FieldByName("CODIGOESTAB").Valor();
  auto maior = ExecutarSQL(kSQLFuncLocal08, {{"CODIGOEMPRESA", Empresa()}, {"CODIGOESTAB", estab}});
  if (maior->IsEmpty()) {
    auto primeira = ExecutarSQL(kSQLCfgEstabRuv02, {{"CODIGOEMPRESA", Empresa()}, {"CODIGOESTAB", estab}});
    if (!primeira->IsEmpty()) ds.FieldByName("FICHAREG").DefinirValor(primeira->FieldByName("FICHAREG").Valor());
    return;
  }
  if (EstabelecimentoMudou() && InteiroOuZero(ds.FieldByName("TIPOTRANSF")) == kTransfFilial)
    ds.FieldByName("FICHAREG").DefinirValor(static_cast<std::int32_t>(InteiroOuZero(maior->Fields(0)) + 1));
}

void TnRuvDMFuncLocal::ChecarTiposTransferencia() {
  const TnClientDataSet& ds = nClientDataSet();
  const int tipo = InteiroOuZero(ds.FieldByName("TIPOTRANSF"));
  const TnClientDataSet* anterior = LocalAnterior();
  if (!anterior) {
    if (tipo != kTransfFilial) throw std::runtime_error(kMsgPrimeiroDeFilial);
    return;
  }
  const bool mesmaFilial = anterior->FieldByName("CODIGOESTAB").Valor() == ds.FieldByName("CODIGOESTAB").Valor();
  if (mesmaFilial && Texto(anterior->FieldByName("CLASSIFORGAN")) == Texto(ds.FieldByName("CLASSIFORGAN")))
    ConfirmarOuCancelar(kMsgHistoricoRepetido, true);
  if (!mesmaFilial && tipo != kTransfFilial) throw std::runtime_error(kMsgDeveSerFilial);
  if (mesmaFilial && tipo != kTransfOrganograma) throw std::runtime_error(kMsgDeveSerOrganograma);
}

// ---------------------------------------------------------------- deletion

void TnRuvDMFuncLocal::nClientDataSetBeforeDelete() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforeDelete();
  auto& ultimos = Abrir(ultimos_, kSQLFuncLocal03, ChaveContrato(Empresa(), Contrato()));
  if (!ultimos->IsEmpty() && ultimos->FieldByName("DATATRANSF").ComoData() == DataTransf())
    nShowMessage(kMsgCategoriaMinimoRegional);
  ChecarPeriodosCalculoDoHistorico(periodos_, kSQLFuncPerCalculoLocal, Empresa(), Contrato(), TnValor(DataTransf()));
  exportacao_->SetOperacao(kOperacaoVexExclusao);
  if (ListaMostraTomadorDaLinha()) tomadoresNaLista_.insert(DataTransf());
  if (!Empresa().EhNulo() && !Contrato().EhNulo() && !DataTransf().EhZero())
    TneSocialUtil::MostrarMensagemEventoEventoExclusao(Empresa().ComoInteger(), Contrato().ComoInteger(),
                                                       DataTransf());
}

// ---------------------------------------------------------------- saving

// Inside the save's transaction, so that a refused row changes nothing: the
// exit from the establishment left, the contract's regional minimum, and the
// allocation a deleted row owns (the one starting on its date), unless its
// open list of takers shows it and so deletes it in the same save: one the
// list's selection hides is deleted here. An import keeps the allocations:
// whoever imports the rows (the combined workplace and taker screen) writes
// them itself.
void TnRuvDMFuncLocal::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnRuvDMCDSDataInicial::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukDelete) {
    GravarSaidaTransferencia(Contexto().Conexao(), PegarValorDelta(delta, "CODIGOEMPRESA"),
                             PegarValorDelta(delta, "CODIGOFUNCCONTR"), PegarValorDelta(delta, "DATATRANSF").ComoData(),
                             PegarValorDelta(delta, "CODIGOESTAB"), PegarValorDelta(delta, "TIPOTRANSF"),
                             PegarValorDelta(delta, "TIPOADMCAGED"));
  } else if (tomadoresNaLista_.erase(delta.OldValue(delta.IndiceCampo("DATATRANSF")).ComoData()) == 0 &&
             !Importacao()) {
    Contexto().Conexao().Executar(
        "DELETE FROM FUNCOUTRAEMP WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D",
        {{"E", delta.OldValue(delta.IndiceCampo("CODIGOEMPRESA"))},
         {"C", delta.OldValue(delta.IndiceCampo("CODIGOFUNCCONTR"))},
         {"D", delta.OldValue(delta.IndiceCampo("DATATRANSF"))}});
  }
  if (!Importacao()) AtualizarMinimoRegional(delta, kind);
}

bool TnRuvDMFuncLocal::GerarTransacaoParaRegistro(const TnDelta& delta, TnUpdateKind kind) {
  if (kind == TnUpdateKind::ukDelete) return false;
  TnOperacaoESocial operacao;
  operacao.tabela = "FUNCLOCAL";
  operacao.campos = CamposDoDelta(delta);
  const TnValor codigo = PegarValorDelta(delta, "CODIGOEMPRESA");
  if (codigo.EhNulo()) return false;
  const int empresa = codigo.ComoInteger();
  TnESocial& esocial = eSocialRuv(Contexto());
  const TneSocialVersaoLeiaute versao =
      esocial.TemCFGEmpresa(empresa) ? esocial.PegarCFGEmpresa(empresa).versaoLeiauteESocial : kVersaoLeiauteAtual;
  return TnESocialEventoS2206(empresa, versao).GeraEvento(Contexto().Conexao(), operacao);
}

int TnRuvDMFuncLocal::PegarTipoOperacao(TnUpdateKind) { return kOperacaoAlteracao; }

std::string TnRuvDMFuncLocal::CamposChaveeSocial() const { return "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL"; }

TnValor TnRuvDMFuncLocal::ValorChaveForaDaLinha(std::string_view campo, const std::vector<TnCampoOperacao>& campos) {
  if (!IguaisSemCaixa(campo, "DATAINICIAL")) return TnRuvDMCDSDataInicial::ValorChaveForaDaLinha(campo, campos);
  const TnValor* data = ValorCampoOperacao(campos, "DATATRANSF");
  return data ? *data : TnValor();
}

bool TnRuvDMFuncLocal::ListaMostraTomadorDaLinha() {
  for (TnDMClientDataSet* d : Detalhes()) {
    if (!IguaisSemCaixa(d->NomeClasse(), kClasseTomadoresFuncLocal)) continue;
    return !d->nClientDataSet().ReadOnly && d->LinhasDoMestre() > 0;
  }
  return false;
}

void GravarSaidaTransferencia(TnDMConexao& conexao, const TnValor& empresa, const TnValor& contrato,
                              const TnData& data, const TnValor& estab, const TnValor& tipoTransf,
                              const TnValor& tipoAdmCaged) {
  try {
    TnParametros chave = ChaveContrato(empresa, contrato);
    chave.Adicionar("DATATRANSF", data.SomarDias(-1));
    auto emVigor = conexao.Abrir(kSQLFuncLocal12, chave);
    conexao.Executar(
        "DELETE FROM TRANSFFUNCSAIDA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATATRANSF = :D",
        {{"E", empresa}, {"C", contrato}, {"D", data}});
    if (tipoTransf.EhNulo() || tipoTransf.ComoInteger() != kTransfFilial || tipoAdmCaged.EhNulo() ||
        ApararEspacos(tipoAdmCaged.ComoString()) != kCagedTransferenciaEntrada)
      return;
    const TnValor deixado = emVigor->IsEmpty() ? estab : emVigor->FieldByName("CODIGOESTAB").Valor();
    conexao.Executar(
        "INSERT INTO TRANSFFUNCSAIDA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOAFASTSEFIP) "
        "VALUES (:E, :C, :D, :F, :S)",
        {{"E", empresa}, {"C", contrato}, {"D", data}, {"F", deixado},
         {"S", TnValor(std::string(kSefipSaidaTransferencia))}});
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(kPrefixoErroSaida) + e.what());
  }
}

// The contract's regional minimum follows the establishment in force: a
// saved latest row that changes it sets the category the person chose (with
// the contract's state) or clears both; one in the same establishment leaves
// them. Deleting the latest row clears the category when the row left in
// force is in another establishment, and both when none is left.
void TnRuvDMFuncLocal::AtualizarMinimoRegional(const TnDelta& delta, TnUpdateKind kind) {
  TnDMConexao& conexao = Contexto().Conexao();
  auto valor = [&](const char* c) {
    return kind == TnUpdateKind::ukDelete ? delta.OldValue(delta.IndiceCampo(c)) : PegarValorDelta(delta, c);
  };
  const TnValor empresa = valor("CODIGOEMPRESA"), contrato = valor("CODIGOFUNCCONTR");
  const TnData data = valor("DATATRANSF").ComoData();
  auto ultimos = conexao.Abrir(kSQLFuncLocal03, ChaveContrato(empresa, contrato));
  auto estadoDoContrato = [&] {
    return PegarValorCampo(conexao, "FUNCIONARIO", "SIGLAESTADOMINREG", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                           {{"E", empresa}, {"C", contrato}});
  };
  TnParametros p{{"SIGLAESTADOMINREG", TnValor()}, {"CODIGOCATEG", TnValor()}};
  if (kind != TnUpdateKind::ukDelete) {
    if (!mudaFilial_ || ultimos->IsEmpty() || ultimos->FieldByName("DATATRANSF").ComoData() > data) return;
    if (categoria_ != 0)
      p = {{"SIGLAESTADOMINREG", estadoDoContrato()}, {"CODIGOCATEG", static_cast<std::int32_t>(categoria_)}};
  } else if (!ultimos->IsEmpty()) {
    if (ultimos->FieldByName("DATATRANSF").ComoData() > data ||
        ultimos->FieldByName("CODIGOESTAB").Valor() == valor("CODIGOESTAB"))
      return;
    const TnValor estado = estadoDoContrato();
    if (estado.EhNulo() || ApararEspacos(estado.ComoString()).empty()) return;
    p = {{"SIGLAESTADOMINREG", estado}, {"CODIGOCATEG", TnValor()}};
  }
  p.Adicionar("CODIGOEMPRESA", empresa).Adicionar("CODIGOFUNCCONTR", contrato);
  conexao.Executar(kSQLFuncContratoUpd, p);
}

std::string TnRuvDMFuncLocal::PegarJsonConfigExtra() const {
  return nlohmann::json{{"gRegistroInformat", std::string(ApararEspacos(PegarValorExternalVar("gRegistroInformat")))}}
      .dump();
}

namespace {

TnValor ControlaValorFunLocal(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  for (std::size_t i = 0; i < 5; ++i)
    if (!ArgTemValor(args, i)) return {};
  std::string etiqueta = ArgTexto(args, 4);
  if (etiqueta.size() > kPrefixoEtiqueta.size() && IguaisSemCaixa(etiqueta.substr(0, kPrefixoEtiqueta.size()), kPrefixoEtiqueta))
    etiqueta.erase(0, kPrefixoEtiqueta.size());
  auto anterior = ExecutarSQL(kSQLFuncLocal05, {{"CODIGOEMPRESA", ArgInteiro(args, 0)},
                                                 {"CODIGOFUNCCONTR", ArgInteiro(args, 1)},
                                                 {"DATATRANSF", ArgData(args, 2)}});
  const std::optional<TnValor> v = ValorDoLocalAnterior(anterior->IsEmpty() ? nullptr : anterior.get(),
                                                        TnValor(static_cast<std::int16_t>(ArgInteiro(args, 3))), etiqueta);
  return v ? *v : TnValor();
}

void AoIniciar() {
  RegistrarFuncoesHistoricoFolha();
  FieldExpressionFunctions().RegisterFunction("CONTROLAVALORFUNLOCAL", ControlaValorFunLocal);
  PublicarMetodosHistorico(kClasseFuncLocal, [](TnDM& dm) { return dynamic_cast<TnRuvDMFuncLocal&>(dm).PegarJsonConfigExtra(); });
}

void AoFinalizar() {
  FieldExpressionFunctions().UnregisterFunction("CONTROLAVALORFUNLOCAL");
  RemoverMetodosHistorico(kClasseFuncLocal);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncLocal_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLFuncLocal05, corvane::kTextoFuncLocal05},
              {corvane::kSQLFuncLocal08, corvane::kTextoFuncLocal08},
              {corvane::kSQLFuncLocal12, corvane::kTextoFuncLocal12},
              {corvane::kSQLFuncPerCalculoLocal, corvane::kTextoFuncPerCalculoLocal},
              {payroll::kSQLCfgEmpresaRuv01, payroll::kTextoCfgEmpresaRuv01},
              {corvane::kSQLCfgEstabRuv02, corvane::kTextoCfgEstabRuv02},
              {corvane::kSQLFuncContratoUpd, corvane::kTextoFuncContratoUpd}},
     .aoIniciar = corvane::AoIniciar,
     .aoFinalizar = corvane::AoFinalizar},
    fw::Classe<corvane::TnRuvDMFuncLocal>(corvane::kFatosFuncLocal),
    fw::Classe<corvane::TnRuvDCFuncLocal>(corvane::kFatosConsultaFuncLocal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncLocal_U
