#include "nRuvDMFuncContrAnt_U.h"

#include "nRuvDMFuncContratoCompleto_U.h"
#include "nRuvUtilAdmissao_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/datasets/nInsercaoCodigoLivre_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosFuncContrAnt{.categoria = menu::kFuncionariosCadastros,
                                           .caption = "Contratos Anteriores",
                                           .ordem = 60,
                                           .tabela = "FUNCCONTRANT",
                                           .sql = "SELECT T.* FROM FUNCCONTRANT T ORDER BY T.CODIGOEMPRESA, "
                                                  "T.CODIGOFUNCCONTR, T.DATAINICIAL, T.SEQ"};
constexpr TnFatosClasse kFatosFuncContrAntDet{.categoria = menu::kFuncionariosCadastros,
                                              .caption = "Contratos Anteriores",
                                              .ordem = 70,
                                              .direito = TnDireitoClasse::EmprestadoDe,
                                              .direitoDe = "TnRuvDMFuncContratoRetificacao",
                                              .tabela = kFatosFuncContrAnt.tabela,
                                              .sql = kFatosFuncContrAnt.sql};
constexpr TnFatosClasse kFatosConsultaFuncContrAnt = ConsultaDe(
    kFatosFuncContrAnt,
    {.categoria = menu::kConsultaFuncionariosCadastros,
     .caption = "Contrato Anterior do Funcionário",
     .ordem = 70,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.SEQ, P.CODIGOFUNCPESSOA, P.NOMEFUNC, A.DATAINICIAL, "
            "A.DATAFINAL, A.CODIGOAGENTENOCIVO, A.NOMEEMP, A.MESESDESCONS FROM FUNCCONTRANT A JOIN FUNCCONTRATO C ON "
            "C.CODIGOEMPRESA = A.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
            "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.SEQ, "
            "A.DATAINICIAL"});

constexpr std::int16_t kTipoAlteracaoSemAlteracao = 0;
constexpr std::int64_t kMaiorSeq = 999999999;

// The periods of the same contract that overlap the given one, the row
// being edited aside (its own start and sequence).
constexpr const char* kSQLFuncContrAnt01 = "FuncContrAnt01";
constexpr const char* kTextoFuncContrAnt01 =
    "SELECT A.DATAINICIAL, A.SEQ FROM FUNCCONTRANT A WHERE A.CODIGOEMPRESA = :CodigoEmpresa AND "
    "A.CODIGOFUNCCONTR = :CodigoFuncContr AND A.DATAINICIAL <= :DataFinal AND A.DATAFINAL >= :DataInicial AND "
    "(:SeqAtual IS NULL OR A.DATAINICIAL <> :DataInicialAtual OR A.SEQ <> :SeqAtual)";
// The contract's location history, latest first.
constexpr const char* kSQLFuncLocal03 = "FuncLocal03";
constexpr const char* kTextoFuncLocal03 =
    "SELECT L.* FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = :CodigoEmpresa AND L.CODIGOFUNCCONTR = :CodigoFuncContr "
    "ORDER BY L.DATATRANSF DESC";

enum TnTipoInscricao : int { kInscCPF = 1, kInscCNPJ = 2, kInscCEI = 3, kInscCGC = 5 };

bool EhCampo(const TnField* campo, const char* nome) { return campo == nullptr || IguaisSemCaixa(campo->Nome(), nome); }

bool EhSucessao(int formaDeslig) { return formaDeslig >= 2 && formaDeslig <= 4; }

// The transfer row a succession period writes into the location history.
void InserirTransferencia(TnDMConexao& conexao, int empresa, int contrato, TnData data, int formaDeslig) {
  const TnParametros chave{{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}};
  auto locais = conexao.Abrir(kSQLFuncLocal03, chave);
  if (locais->IsEmpty() || !locais->Lookup("DATATRANSF", {TnValor(data)}, "DATATRANSF").empty()) return;
  // The location in force before the transfer, else the first one.
  for (locais->First(); !locais->Eof() && locais->FieldByName("DATATRANSF").ComoData() > data;) locais->Next();
  if (locais->Eof()) locais->Last();
  TnParametros p = chave;
  for (const char* c : {"CODIGOESTAB", "CLASSIFORGAN", "CODIGOMOTIVO", "LIVROREG", "FOLHALIVROREG", "FICHAREG",
                        "TIPOTRANSF", "TIPOAFASTSEFIP", "TIPOAFASTRAIS", "TIPOAFASTCAGED"})
    p.Tipado(c, locais->FieldByName(c).Valor(), locais->FieldByName(c).Tipo().tipo);
  const TnDataHora agora = TnDataHora::Agora();
  p.Adicionar("DATATRANSF", data).Adicionar("DATAHORA", agora);
  p.Adicionar("TIPOADMRAIS", formaDeslig == 2 ? kTipoAdmRAISTransfComOnus : kTipoAdmRAISTransfSemOnus);
  p.Adicionar("TIPOADMCAGED", kTipoAdmCAGEDTransferencia).Adicionar("TIPOADM", formaDeslig);
  p.Adicionar("ORIGEMDADO", kOrigemTransferenciaGerada).Adicionar("CODIGOUSUARIO", PegarCodigoUsuario());
  conexao.Executar(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOADMRAIS, "
      "TIPOADMCAGED, LIVROREG, FOLHALIVROREG, FICHAREG, DATAHORACADAST, CODIGOMOTIVO, TIPOTRANSF, TIPOAFASTSEFIP, "
      "TIPOAFASTRAIS, TIPOAFASTCAGED, INDICATADM, TIPOADM, NUMEROPROCESSO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) "
      "VALUES (:CodigoEmpresa, :CodigoFuncContr, :DATATRANSF, :CODIGOESTAB, :CLASSIFORGAN, :TIPOADMRAIS, "
      ":TIPOADMCAGED, :LIVROREG, :FOLHALIVROREG, :FICHAREG, :DATAHORA, :CODIGOMOTIVO, :TIPOTRANSF, :TIPOAFASTSEFIP, "
      ":TIPOAFASTRAIS, :TIPOAFASTCAGED, 1, :TIPOADM, NULL, :ORIGEMDADO, :CODIGOUSUARIO, :DATAHORA)",
      p);
}

// Only the row this module wrote for the period.
void ExcluirTransferencia(TnDMConexao& conexao, int empresa, int contrato, TnData data) {
  conexao.Executar(
      "DELETE FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATATRANSF = :D AND "
      "TIPOADMRAIS IN (3, 4) AND TIPOADMCAGED = '70' AND ORIGEMDADO = :O",
      {{"E", empresa}, {"C", contrato}, {"D", data}, {"O", kOrigemTransferenciaGerada}});
}

}  // namespace

// ---------------------------------------------------------------- fields

void TnRuvDMFuncContrAnt::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  CorrigirDisplayLabel("ATIVIDADE");
  if (!DmMaster()) return;
  if (TnAction* a = ActionsDataSet().FindAction("actDataSetDelete")) a->SetEnabled(false);
}

void TnRuvDMFuncContrAnt::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  if (EhCampo(campo, "CODIGOFUNCCONTR")) EdVisibleField("CODIGOFUNCCONTR", DmMaster() == nullptr);
}

void TnRuvDMFuncContrAnt::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo || !ds.EmEdicao()) return;
  const bool naRetificacao = DmMaster() && DmMaster()->NomeClasse() == "TnRuvDMFuncContratoRetificacao";
  ds.FieldByName("TIPOALTERACAOESOCIAL")
      .DefinirValor(naRetificacao ? kTipoAlteracaoRetificacaoCadastral : kTipoAlteracaoSemAlteracao);
}

void TnRuvDMFuncContrAnt::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "TIPOINSCR")) ConfigurarCampo(&campo);
}

// The inscription is laid into its kind's mask and checked as it is left.
void TnRuvDMFuncContrAnt::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  if (!IguaisSemCaixa(campo.Nome(), "INSCRFEDERAL") || !nClientDataSet().EmEdicao()) return;
  ChecarInscricao(false);
}

bool TnRuvDMFuncContrAnt::EhInscricaoDaEmpresa(const std::string& inscricao) {
  const std::string procurada = RemoveEditFormat(inscricao);
  auto ds = ExecutarSQL("SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :E",
                        {{"E", TnRuvUtilAdmissao::EmpresaAtiva()}});
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!procurada.empty() && RemoveEditFormat(ds->FieldByName("INSCRFEDERAL").ComoString()) == procurada) return true;
  return false;
}

void TnRuvDMFuncContrAnt::ChecarInscricao(bool comoCampo) {
  TnClientDataSet& ds = nClientDataSet();
  TnField& inscricao = ds.FieldByName("INSCRFEDERAL");
  const std::string digitos = RemoveEditFormat(inscricao.ComoString());
  if (digitos.empty()) return;
  auto falhar = [&](const char* msg) {
    if (comoCampo) throw EnField("INSCRFEDERAL", msg);
    throw std::runtime_error(msg);
  };
  switch (InteiroOuZero(ds.FieldByName("TIPOINSCR"))) {
    case kInscCPF:
      if (!ValidarCPF(digitos)) falhar(kMsgCPFInvalido);
      break;
    case kInscCNPJ:
      if (!ValidarCNPJ(digitos)) falhar(kMsgCNPJInvalido);
      if (EhInscricaoDaEmpresa(digitos)) throw EnField("INSCRFEDERAL", kMsgInscricaoDaDeclarante);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncContrAnt::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  TnClientDataSet& ds = nClientDataSet();
  ChecarInscricao(true);
  TnField& agente = ds.FieldByName("CODIGOAGENTENOCIVO");
  if (!agente.EhNulo() && agente.ComoInteger() == 0) agente.Clear();
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) < 1) throw EnField("CODIGOFUNCCONTR", kMsgContratoInvalido);
  const TnField& inicial = ds.FieldByName("DATAINICIAL");
  const TnField& final = ds.FieldByName("DATAFINAL");
  if (!inicial.EhNulo() && !final.EhNulo() && inicial.ComoData() > final.ComoData())
    throw EnField("DATAINICIAL", kMsgDataFinalMenorInicial);
  if (inicial.EhNulo() || inicial.ComoData().EhZero()) throw EnField("DATAINICIAL", kMsgDataInicialVazia);
  if (ApararEspacos(ds.FieldByName("NOMEEMP").ComoString()).empty()) throw EnField("NOMEEMP", kMsgNomeEmpresaNulo);
  const int regime = InteiroOuZero(ds.FieldByName("REGIMEATIV"));
  if (regime < 1 || regime > 5) throw EnField("REGIMEATIV", kMsgRegimeAtividadeInvalido);
  ChecarLimiteCGC();
}

// The eSocial takes a CGC only for transfers up to the layout's limit.
void TnRuvDMFuncContrAnt::ChecarLimiteCGC() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& final = ds.FieldByName("DATAFINAL");
  if (InteiroOuZero(ds.FieldByName("TIPOINSCR")) != kInscCGC || final.EhNulo()) return;
  const bool simplificado = TneSocialUtil::EhLeiauteSimplicado01_00_00(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")));
  const TnData limite = simplificado ? TnData::DeAnoMesDia(1999, 6, 30) : TnData::DeAnoMesDia(1998, 7, 1);
  if (final.ComoData() > limite)
    throw EnField("TIPOINSCR", simplificado ? kMsgCGCLeiauteSimplificado : kMsgCGCLeiaute);
}

void TnRuvDMFuncContrAnt::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  ChecarPeriodoConflitante();
}

void TnRuvDMFuncContrAnt::ChecarPeriodoConflitante() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool editando = ds.State() == TnDataSetState::dsEdit;
  TnParametros p;
  for (const char* c : {"CodigoEmpresa", "CodigoFuncContr", "DataFinal", "DataInicial"})
    p.Adicionar(c, ds.FieldByName(c).Valor());
  // A row being inserted is none of the stored ones.
  p.Tipado("DataInicialAtual", editando ? ds.FieldByName("DATAINICIAL").OldValue() : TnValor(), TnTipoCampo::Date);
  p.Tipado("SeqAtual", editando ? ds.FieldByName("SEQ").OldValue() : TnValor(), TnTipoCampo::Integer);
  auto conflitos = ExecutarSQL(kSQLFuncContrAnt01, p, 1);
  if (!conflitos->IsEmpty()) throw std::runtime_error(kMsgPeriodoConflitante);
}

// ---------------------------------------------------------------- saving

// SEQ is the next free one of the contract and start date at the save, even
// when another user took the one proposed.
void TnRuvDMFuncContrAnt::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukInsert || aplicado) return;
  TnDMConexao& conexao = Contexto().Conexao();
  TnParametros p;
  for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL"}) p.Adicionar(c, PegarValorDelta(delta, c));
  auto proxima = [&] {
    return PegarProximoCodigo(conexao, "FUNCCONTRANT", "SEQ",
                              "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
                              "DATAINICIAL = :DATAINICIAL",
                              p, 1, kMaiorSeq);
  };
  // The proposal was made before the start date was typed.
  delta.SetNewValue(delta.IndiceCampo("SEQ"), TnValor(proxima()));
  GravarInsercaoComCodigoLivre(nProvider(), delta, conexao, "SEQ", proxima, kMsgSemSeqContratoAnterior);
  aplicado = true;
}

// The transfer row follows the period: written with it, moved or removed
// with it.
void TnRuvDMFuncContrAnt::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisao::nDataSetProviderAfterUpdateRecord(delta, kind);
  TnDMConexao& conexao = Contexto().Conexao();
  const int empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  const int contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR").ComoInteger();
  const int iForma = delta.IndiceCampo("FORMADESLIG");
  const int iFinal = delta.IndiceCampo("DATAFINAL");
  auto antes = [&](int i) { return kind == TnUpdateKind::ukInsert ? TnValor() : delta.OldValue(i); };
  auto depois = [&](int i) { return kind == TnUpdateKind::ukDelete ? TnValor() : PegarValorDelta(delta, delta.Field(i).Nome()); };
  const TnValor formaAntes = antes(iForma), finalAntes = antes(iFinal);
  const TnValor formaDepois = depois(iForma), finalDepois = depois(iFinal);
  const bool tinha = !formaAntes.EhNulo() && EhSucessao(formaAntes.ComoInteger()) && !finalAntes.EhNulo();
  const bool tem = !formaDepois.EhNulo() && EhSucessao(formaDepois.ComoInteger()) && !finalDepois.EhNulo();
  if (kind == TnUpdateKind::ukModify && tinha == tem && formaAntes == formaDepois && finalAntes == finalDepois) return;
  if (tinha) ExcluirTransferencia(conexao, empresa, contrato, finalAntes.ComoData());
  if (tem) InserirTransferencia(conexao, empresa, contrato, finalDepois.ComoData(), formaDepois.ComoInteger());
}

// ---------------------------------------------------------------- twin

void TnRuvDCFuncContrAnt::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  if (EhCampo(campo, "NOMEFUNC"))
    if (TnField* f = nClientDataSet().FindField("NOMEFUNC")) f->DisplayLabel = "Funcionário";
}

}  // namespace corvane

namespace nRuvDMFuncContrAnt_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncContrAnt01, corvane::kTextoFuncContrAnt01},
                                             {corvane::kSQLFuncLocal03, corvane::kTextoFuncLocal03}}},
                                   fw::Classe<corvane::TnRuvDMFuncContrAnt>(corvane::kFatosFuncContrAnt),
                                   fw::Classe<corvane::TnRuvDMFuncContrAntDet>(corvane::kFatosFuncContrAntDet),
                                   fw::Classe<corvane::TnRuvDCFuncContrAnt>(corvane::kFatosConsultaFuncContrAnt));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContrAnt_U
