#include "nRuvDMFuncContrReintegracao_U.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMRescisao_U.h"
#include "platform/bookkeeping/nCamadaESocial_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// ---------------------------------------------------------------- class facts

constexpr const char* kColunasReintegracao =
    "T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.TIPOREINTEGRACAO, T.NUMEROPROCESSO, T.LEIANISTIA, T.DATARETORNO, "
    "T.DATAEFEITO, T.PAGAMENTOJUIZO, T.TIPOALTERACAOESOCIAL, T.ORIGEMDADO, T.CODIGOUSUARIO, T.DATAHORALCTO";

// The work area the desktop opens the screen in.
constexpr const char* kAreaTrabalhoRescisao = "TnRuvDPAreaTrabalhoRescisao";
constexpr TnFatosClasse kFatosFuncContrReintegracao{
    .categoria = menu::kRescisoes,
    .caption = kCaptionReintegracao,
    .ordem = 70,
    .tabela = "FUNCCONTRREINTEGRACAO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.TIPOREINTEGRACAO, T.NUMEROPROCESSO, T.LEIANISTIA, "
           "T.DATARETORNO, T.DATAEFEITO, T.PAGAMENTOJUIZO, T.TIPOALTERACAOESOCIAL, T.ORIGEMDADO, T.CODIGOUSUARIO, "
           "T.DATAHORALCTO FROM FUNCCONTRREINTEGRACAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR",
    .indice = "CodigoEmpresa;CodigoFuncContr",
    .areaTrabalho = kAreaTrabalhoRescisao,
    .areaTrabalhoNaNuvem = false};
constexpr TnFatosClasse kFatosConsultaFuncContrReintegracao =
    ConsultaDe(kFatosFuncContrReintegracao,
               {.categoria = menu::kConsultaRescisoes,
                .caption = kCaptionReintegracao,
                .ordem = 9,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.TIPOREINTEGRACAO, T.DATARETORNO, "
                       "T.PAGAMENTOJUIZO FROM FUNCCONTRREINTEGRACAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR",
                .indice = "CodigoEmpresa;CodigoFuncContr"});

constexpr std::size_t kTamanhoNumeroProcesso = 20;
constexpr std::size_t kMinimoLeiAnistia = 5;
constexpr int kIndApuracaoMensalReintegracao = 1;

constexpr const char* kChaveContrato = "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR";

TnParametros ParametrosContrato(int empresa, int contrato) {
  return TnParametros{{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}};
}

// ---------------------------------------------------------------- copy statements

// One copy of a table's rows of a contract into another, by the columns both
// declare (the copy tables follow their originals column for column). The
// values of `trocas` replace the copied column (a parameter); `extra` narrows
// the rows; `unicos` names the key that a row already in the target keeps
// from being copied twice.
struct TnCopia {
  const char* nome;
  const char* origem;
  const char* destino;
  const char* extra;
  std::vector<std::pair<const char*, const char*>> trocas;
  bool semRepetir;
};

std::string TextoCopia(const TnCopia& c) {
  const auto dicionario = TnDicionario::Instancia();
  const TnTabelaDef& origem = dicionario->PegarTabela(c.origem);
  const TnTabelaDef& destino = dicionario->PegarTabela(c.destino);
  std::string colunas, valores;
  for (const TnColunaDef& coluna : destino.colunas) {
    if (!origem.Coluna(coluna.nome)) continue;
    const char* troca = nullptr;
    for (const auto& [nome, parametro] : c.trocas)
      if (IguaisSemCaixa(nome, coluna.nome)) troca = parametro;
    colunas += (colunas.empty() ? "" : ", ") + coluna.nome;
    valores += (valores.empty() ? "" : ", ") + (troca ? std::string(troca) : "O." + coluna.nome);
  }
  std::string sql = "INSERT INTO " + destino.nome + " (" + colunas + ") SELECT " + valores + " FROM " + origem.nome +
                    " O WHERE O.CODIGOEMPRESA = :CODIGOEMPRESA AND O.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
  if (*c.extra) sql += std::string(" AND ") + c.extra;
  if (c.semRepetir) {
    std::string chave;
    for (const std::string& k : destino.chave) chave += (chave.empty() ? "" : " AND ") + ("D." + k + " = O." + k);
    sql += " AND NOT EXISTS (SELECT 1 FROM " + destino.nome + " D WHERE " + chave + ")";
  }
  return sql;
}

// The teacher calculations that belong to a termination.
constexpr const char* kCalculoProfDaRescisao = "O.COMPLEMENTAR IS NOT NULL";

const std::vector<TnCopia>& Copias() {
  static const std::vector<TnCopia> copias = {
      {kSQLInsRescisaoReint, "RESCISAO", "RESCISAOREINT", "", {}, false},
      {kSQLInsRescisaoEventoReint, "RESCISAOEVENTO", "RESCISAOEVENTOREINT", "", {}, false},
      {kSQLInsRescisaoRateioReint, "RESCISAORATEIO", "RESCISAORATEIOREINT", "", {}, false},
      {kSQLInsCalculoProfReint, "CALCULOPROF", "CALCULOPROFREINT", kCalculoProfDaRescisao, {}, false},
      // The terminations themselves come back through the termination module
      // first: this one puts back only what it did not.
      {kSQLInsRescisao, "RESCISAOREINT", "RESCISAO", "", {}, true},
      {kSQLInsRescisaoEvento, "RESCISAOEVENTOREINT", "RESCISAOEVENTO", "",
       {{"CODIGOUSUARIO", ":CODIGOUSUARIO"}}, true},
      {kSQLInsRescisaoRateio, "RESCISAORATEIOREINT", "RESCISAORATEIO", "", {}, true},
      {kSQLInsCalculoProf, "CALCULOPROFREINT", "CALCULOPROF", "", {}, true},
  };
  return copias;
}

void RegistrarCopias() {
  for (const TnCopia& c : Copias()) RegistrarSQL(c.nome, TextoCopia(c));
}

void RemoverCopias() {
  for (const TnCopia& c : Copias()) RemoverSQL(c.nome);
}

// ---------------------------------------------------------------- the termination module

// The private termination module of one termination, in its reinstatement
// mode, freed whatever happens.
struct TnRescisaoReintegracao {
  TnRuvDMRescisao* dm;
  TnRescisaoReintegracao()
      : dm(&dynamic_cast<TnRuvDMRescisao&>(PrepararDM(kClasseRescisao, kSufixoRescisaoReintegracao))) {
    dm->SetEhReintegracao(true);
  }
  ~TnRescisaoReintegracao() {
    try {
      DestruirDM(dm);
    } catch (...) {
    }
  }
  TnRescisaoReintegracao(const TnRescisaoReintegracao&) = delete;
  TnRescisaoReintegracao& operator=(const TnRescisaoReintegracao&) = delete;

  // Only that termination in its dataset (none yet when it is to be inserted).
  void Abrir(int empresa, int contrato, int sequencia) {
    TnParametros p = ParametrosContrato(empresa, contrato);
    p.Adicionar("COMPLEMENTAR", sequencia);
    dm->AbrirComSQL("SELECT T.* FROM RESCISAO T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOFUNCCONTR = "
                    ":CODIGOFUNCCONTR AND T.COMPLEMENTAR = :COMPLEMENTAR "
                    "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR",
                    p);
  }
};

std::vector<int> Sequencias(const char* tabela, int empresa, int contrato, bool decrescente) {
  auto ds = ExecutarSQL(TnContextoHost::Atual().Conexao(),
                        std::string("SELECT COMPLEMENTAR FROM ") + tabela + " WHERE " + kChaveContrato +
                            " ORDER BY COMPLEMENTAR" + (decrescente ? " DESC" : ""),
                        ParametrosContrato(empresa, contrato));
  std::vector<int> sequencias;
  for (ds->First(); !ds->Eof(); ds->Next()) sequencias.push_back(InteiroOuZero(ds->Fields(0).Valor()));
  return sequencias;
}

// A step's failure, rolled back and told on the contract with its cause; a
// silent cancel stays silent.
template <class F>
void EmTransacao(const char* mensagem, F&& passos) {
  TnDMConexao& con = TnContextoHost::Atual().Conexao();
  con.StartTransaction(1);
  try {
    passos();
    con.Commit(1);
  } catch (const EAbort&) {
    con.RollBack(1);
    throw;
  } catch (const std::exception& e) {
    con.RollBack(1);
    throw EnField("CODIGOFUNCCONTR", std::string(mensagem) + "\r\n" + e.what());
  }
}

}  // namespace

int PegarGrupoNatJur(const std::string& naturezaJuridica) {
  const std::string natureza(ApararEspacos(naturezaJuridica));
  return !natureza.empty() && natureza[0] >= '0' && natureza[0] <= '9' ? natureza[0] - '0' : 0;
}

// ---------------------------------------------------------------- life cycle

TnRuvDMFuncContrReintegracao::TnRuvDMFuncContrReintegracao() = default;
TnRuvDMFuncContrReintegracao::~TnRuvDMFuncContrReintegracao() = default;

// The eSocial label beside the kind follows the form's state.
void TnRuvDMFuncContrReintegracao::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  FStatusEsocial = std::make_unique<TneSocialLabelStatus>(*this, "TIPOREINTEGRACAO");
}

void TnRuvDMFuncContrReintegracao::DataModuleDestroy() {
  FStatusEsocial.reset();
  TnDMDaEmpresa::DataModuleDestroy();
}

void TnRuvDMFuncContrReintegracao::ConfigurarAutoValor(TnField* campo) {
  TnDMDaEmpresa::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncContrReintegracao::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA").Valor());
  const int contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR").Valor());
  ChecarDemissao(empresa, contrato);
  ChecarDataEfeito();
  ChecarPeriodoApuracao(empresa);
  ChecarNumeroProcesso();
  ValidarLeiAnistia();
  ValidarDataEfeitoAnteriorRescisao(empresa, contrato);
  TipoReintegracaoValido(empresa);
}

// The return comes on or after the dismissal. A contract without dismissal
// date may only keep the reinstatement it already has (its terminations are
// parked while it stands).
void TnRuvDMFuncContrReintegracao::ChecarDemissao(int empresa, int contrato) {
  TnDMConexao& con = Contexto().Conexao();
  const TnParametros p = ParametrosContrato(empresa, contrato);
  const bool temReintegracao = PegarTemRegistro(con, "FUNCCONTRREINTEGRACAO", "CODIGOFUNCCONTR", kChaveContrato, p);
  const TnData demissao = DataOuVazia(PegarValorCampo(con, "FUNCCONTRATO", "DATADEM", kChaveContrato, p));
  const TnData retorno = DataOuVazia(nClientDataSet().FieldByName("DATARETORNO").Valor());
  if (!demissao.EhZero()) {
    if (retorno < demissao) throw EnField("DATARETORNO", kMsgRetornoAntesDemissao);
  } else if (!temReintegracao) {
    throw EnField("CODIGOFUNCCONTR", kMsgNaoDemitido);
  }
}

void TnRuvDMFuncContrReintegracao::ChecarDataEfeito() {
  const TnClientDataSet& ds = nClientDataSet();
  if (DataOuVazia(ds.FieldByName("DATAEFEITO").Valor()) > DataOuVazia(ds.FieldByName("DATARETORNO").Valor()))
    throw EnField("DATAEFEITO", kMsgEfeitoDepoisRetorno);
}

void TnRuvDMFuncContrReintegracao::ChecarPeriodoApuracao(int empresa) {
  const TnData retorno = DataOuVazia(nClientDataSet().FieldByName("DATARETORNO").Valor());
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(), empresa, retorno.InicioDoMes(),
                                               kIndApuracaoMensalReintegracao);
}

// A lawsuit number has its 20 characters.
void TnRuvDMFuncContrReintegracao::ChecarNumeroProcesso() {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("TIPOREINTEGRACAO").Valor()) != kReintegracaoJudicial) return;
  if (ds.FieldByName("NUMEROPROCESSO").ComoString().size() != kTamanhoNumeroProcesso)
    throw EnField("NUMEROPROCESSO", kMsgNumeroProcessoInvalido);
}

// An amnesty law may be left out; typed, it has 5 to 13 characters (the
// field holds no more).
void TnRuvDMFuncContrReintegracao::ValidarLeiAnistia() {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("TIPOREINTEGRACAO").Valor()) != kReintegracaoAnistia) return;
  const std::string lei(ApararEspacos(ds.FieldByName("LEIANISTIA").ComoString()));
  if (!lei.empty() && lei.size() < kMinimoLeiAnistia) throw EnField("LEIANISTIA", kMsgLeiAnistia);
}

// The effects start on or after the dismissal: the normal termination's date,
// still in RESCISAO while the reinstatement is new, parked once it stands.
void TnRuvDMFuncContrReintegracao::ValidarDataEfeitoAnteriorRescisao(int empresa, int contrato) {
  const TnClientDataSet& ds = nClientDataSet();
  const char* tabela = ds.State() == TnDataSetState::dsInsert ? "RESCISAO" : "RESCISAOREINT";
  const TnData rescisao = DataOuVazia(PegarValorCampo(
      Contexto().Conexao(), tabela, "DATARESC",
      std::string(kChaveContrato) + " AND COMPLEMENTAR = (SELECT MIN(R.COMPLEMENTAR) FROM " + tabela +
          " R WHERE R.CODIGOEMPRESA = :CODIGOEMPRESA AND R.CODIGOFUNCCONTR = :CODIGOFUNCCONTR)",
      ParametrosContrato(empresa, contrato)));
  if (rescisao > DataOuVazia(ds.FieldByName("DATAEFEITO").Valor())) throw EnField("DATAEFEITO", kMsgEfeitoAntesRescisao);
}

// Under the simplified layout, kinds 3 to 5 belong to public administration
// (legal-nature group 1).
void TnRuvDMFuncContrReintegracao::TipoReintegracaoValido(int empresa) {
  const int tipo = InteiroOuZero(nClientDataSet().FieldByName("TIPOREINTEGRACAO").Valor());
  if (tipo < 3 || tipo > 5 || !TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa)) return;
  auto cfg = ExecutarSQL(Contexto().Conexao(),
                         "SELECT NATJURIDICA FROM ESOCIALCFG WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
                         "ORDER BY DATAINICIAL DESC",
                         TnParametros{{"CODIGOEMPRESA", empresa}}, 1);
  const std::string natureza = cfg->IsEmpty() ? std::string() : cfg->Fields(0).ComoString();
  if (PegarGrupoNatJur(natureza) != 1) throw std::runtime_error(kMsgTipoReintegracaoNatJur);
}

// ---------------------------------------------------------------- saving

void TnRuvDMFuncContrReintegracao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                      bool& aplicado) {
  TnDMDaEmpresa::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  TAlteracaoRetificacao::GravarTipoAlteracaoNaoPeriodicos(delta, NomeClasse());
}

// The terminations move here, inside the row's own apply, on both builds:
// exactly once per inserted reinstatement, and undone with the row when the
// save fails.
void TnRuvDMFuncContrReintegracao::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMDaEmpresa::nDataSetProviderAfterUpdateRecord(delta, kind);
  const int empresa = InteiroOuZero(PegarValorDelta(delta, "CODIGOEMPRESA"));
  const int contrato = InteiroOuZero(PegarValorDelta(delta, "CODIGOFUNCCONTR"));
  const TnValor pagamento = PegarValorDelta(delta, "PAGAMENTOJUIZO");
  if (kind == TnUpdateKind::ukInsert)
    EfetivarReintegracao(empresa, contrato, pagamento.EhNulo() ? std::string() : pagamento.ComoString());
  else if (kind == TnUpdateKind::ukDelete)
    DesfazerReintegracao(empresa, contrato);
  if (kind != TnUpdateKind::ukDelete) GravarEventoReintegracao(delta, kind, empresa, contrato);
}

// The reinstatement's event (S-2298, key the contract) goes to the eSocial
// layer with the row, in the same apply: the government returns the worker
// to the employer's rolls with the payroll. The kind of alteration the row
// carries (TIPOALTERACAOESOCIAL) makes a change its alteration or
// rectification.
void TnRuvDMFuncContrReintegracao::GravarEventoReintegracao(const TnDelta& delta, TnUpdateKind kind, int empresa,
                                                            int contrato) {
  TnOperacaoESocial op;
  op.codigoEmpresa = empresa;
  op.tabela = "FUNCCONTRREINTEGRACAO";
  op.evento = kEventoReintegracaoESocial;
  op.tipoOperacao = CamadaESocial(Contexto()).TipoOperacao(kind);
  op.descricao = kDescricaoGravacaoRegistro;
  op.modulo = NomeClasse().empty() ? Nome() : NomeClasse();
  op.instancia = Nome();
  op.dataSet = &nClientDataSet();
  op.campos = CamposDoDelta(delta);
  op.chave = {{"CODIGOFUNCCONTR", TnValor(contrato)}};
  CamadaESocial(Contexto()).GravarOperacao(Contexto().Conexao(), op);
}

void TnRuvDMFuncContrReintegracao::nClientDataSetAfterApplyUpdates() {
  TnDMDaEmpresa::nClientDataSetAfterApplyUpdates();
  RefreshDM();
}

void TnRuvDMFuncContrReintegracao::Gravar() {
  try {
    TnDMDaEmpresa::Gravar();
  } catch (...) {
    rendRecebAcumPendente_.reset();
    throw;
  }
  if (!rendRecebAcumPendente_) return;
  const TnRendRecebAcumPendente pendente = *rendRecebAcumPendente_;
  rendRecebAcumPendente_.reset();
  CarregarDMRendRecebAcum(pendente);
}

// The contract, its leaves and the reinstatement's termination modules show
// what the move left.
void TnRuvDMFuncContrReintegracao::RefreshDM() {
  if (!TemContexto()) return;
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  instancias.AtualizarDM("TnRuvDMFuncContrato", {}, 0);
  instancias.AtualizarDM("TnRuvDMAfastamento", {}, 0);
  instancias.AtualizarDM(kClasseRescisao, kSufixoRescisaoReintegracao, 0);
}

// ---------------------------------------------------------------- reinstating

void TnRuvDMFuncContrReintegracao::EfetivarReintegracao(int codigoEmpresa, int codigoFuncContr,
                                                        const std::string& pagamentoJuizo) {
  EmTransacao(kMsgErroInserirReintegracao, [&] {
    EfetuarTransferencia(TnSentido::Insercao, codigoEmpresa, codigoFuncContr);
    CarrregarDadosRescisao(TnSentido::Insercao, codigoEmpresa, codigoFuncContr);
  });
  if (pagamentoJuizo == "1") rendRecebAcumPendente_ = TnRendRecebAcumPendente{codigoEmpresa, codigoFuncContr, {}};
}

void TnRuvDMFuncContrReintegracao::DesfazerReintegracao(int codigoEmpresa, int codigoFuncContr) {
  TnValor anoBase;
  EmTransacao(kMsgErroExcluirReintegracao, [&] {
    CarrregarDadosRescisao(TnSentido::Exclusao, codigoEmpresa, codigoFuncContr);
    EfetuarTransferencia(TnSentido::Exclusao, codigoEmpresa, codigoFuncContr);
    EfetuarExclusao(codigoEmpresa, codigoFuncContr);
    anoBase = ExisteRendRecebAcum(codigoEmpresa, codigoFuncContr);
  });
  if (!anoBase.EhNulo()) rendRecebAcumPendente_ = TnRendRecebAcumPendente{codigoEmpresa, codigoFuncContr, anoBase};
}

// The four copies, in their order, on the running transaction.
void TnRuvDMFuncContrReintegracao::EfetuarTransferencia(TnSentido sentido, int empresa, int contrato) {
  TnDMConexao& con = Contexto().Conexao();
  const bool insercao = sentido == TnSentido::Insercao;
  const char* const nomes[] = {insercao ? kSQLInsRescisaoReint : kSQLInsRescisao,
                               insercao ? kSQLInsRescisaoEventoReint : kSQLInsRescisaoEvento,
                               insercao ? kSQLInsRescisaoRateioReint : kSQLInsRescisaoRateio,
                               insercao ? kSQLInsCalculoProfReint : kSQLInsCalculoProf};
  for (const char* nome : nomes) {
    TnParametros p = ParametrosContrato(empresa, contrato);
    if (nome == std::string_view(kSQLInsRescisaoEvento)) p.Adicionar("CODIGOUSUARIO", PegarCodigoUsuario());
    ExecutarSQLDireto(con, nome, p);
  }
}

// Out: the last complementary termination first, the normal one last (the
// module refuses a sequence below another). Back: the normal one first.
void TnRuvDMFuncContrReintegracao::CarrregarDadosRescisao(TnSentido sentido, int empresa, int contrato) {
  const bool insercao = sentido == TnSentido::Insercao;
  const std::vector<int> sequencias = Sequencias(insercao ? "RESCISAO" : "RESCISAOREINT", empresa, contrato, insercao);
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(static_cast<std::int64_t>(sequencias.size()));
  for (int sequencia : sequencias) {
    progresso.IncProgressoTotal(insercao ? kProgressoInserindo : kProgressoRemovendo);
    if (insercao)
      CarregarDeleteDMRescisao(empresa, contrato, sequencia);
    else
      CarregarInsertDMRescisao(empresa, contrato, sequencia);
    ExcluirHistoricoRescisao(empresa, contrato, sequencia);
  }
}

// The payroll debts of the terminations stay, no longer tied to them (the
// module's undo would take them away); then the termination goes with its
// effects. All of it in the running transaction.
void TnRuvDMFuncContrReintegracao::CarregarDeleteDMRescisao(int empresa, int contrato, int sequencia) {
  ExecutarSQLDireto(Contexto().Conexao(),
                    std::string("UPDATE DEBITOFOLHA SET COMPLEMENTAR = NULL WHERE ") + kChaveContrato +
                        " AND COMPLEMENTAR IS NOT NULL",
                    ParametrosContrato(empresa, contrato));
  TnRescisaoReintegracao rescisao;
  rescisao.Abrir(empresa, contrato, sequencia);
  TnClientDataSet& ds = rescisao.dm->nClientDataSet();
  if (ds.IsEmpty()) return;
  ds.Delete();
  rescisao.dm->Gravar();
}

// The parked termination typed again into the module, column by column, and
// saved with its effects; any refusal fails the whole deletion.
void TnRuvDMFuncContrReintegracao::CarregarInsertDMRescisao(int empresa, int contrato, int sequencia) {
  TnParametros p = ParametrosContrato(empresa, contrato);
  p.Adicionar("COMPLEMENTAR", sequencia);
  auto salva = ExecutarSQL(Contexto().Conexao(),
                           std::string("SELECT * FROM RESCISAOREINT WHERE ") + kChaveContrato +
                               " AND COMPLEMENTAR = :COMPLEMENTAR",
                           p);
  if (salva->IsEmpty()) return;
  TnRescisaoReintegracao rescisao;
  rescisao.Abrir(empresa, contrato, sequencia);
  TnClientDataSet& ds = rescisao.dm->nClientDataSet();
  ds.Append();
  for (int i = 0; i < salva->FieldCount(); ++i) {
    const TnField& coluna = salva->Fields(i);
    if (TnField* campo = ds.FindField(coluna.Nome()); campo && !campo->Calculado()) campo->DefinirValor(coluna.Valor());
  }
  ds.Post();
  rescisao.dm->Gravar();
}

// The change log of the termination's history is not to become events.
void TnRuvDMFuncContrReintegracao::ExcluirHistoricoRescisao(int empresa, int contrato, int sequencia) {
  TnParametros p = ParametrosContrato(empresa, contrato);
  p.Adicionar("COMPLEMENTAR", sequencia);
  ExecutarSQLDireto(Contexto().Conexao(),
                    "DELETE FROM ORDEMHISTORICO WHERE SEQHISTORICO IN (SELECT H.SEQHISTORICO FROM RESCISAOHS H "
                    "WHERE H.CODIGOEMPRESA = :CODIGOEMPRESA AND H.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
                    "H.COMPLEMENTAR = :COMPLEMENTAR)",
                    p);
}

void TnRuvDMFuncContrReintegracao::EfetuarExclusao(int empresa, int contrato) {
  for (const char* tabela : {"CALCULOPROFREINT", "RESCISAORATEIOREINT", "RESCISAOEVENTOREINT", "RESCISAOREINT"})
    ExecutarSQLDireto(Contexto().Conexao(), std::string("DELETE FROM ") + tabela + " WHERE " + kChaveContrato,
                      ParametrosContrato(empresa, contrato));
}

// The base year of the contract's first accumulated income; null without one
// (or while that registration is not part of the system).
TnValor TnRuvDMFuncContrReintegracao::ExisteRendRecebAcum(int empresa, int contrato) {
  if (!TnDicionario::Instancia()->Tabela("RENDRECEBACUM")) return {};
  auto ds = ExecutarSQL(Contexto().Conexao(),
                        std::string("SELECT ANOBASE FROM RENDRECEBACUM WHERE ") + kChaveContrato + " ORDER BY ANOBASE",
                        ParametrosContrato(empresa, contrato), 1);
  return ds->IsEmpty() ? TnValor() : ds->Fields(0).Valor();
}

// The accumulated-income registration with the contract's row begun, shown
// to the person once the reinstatement is saved; nothing while the class is
// not registered.
void TnRuvDMFuncContrReintegracao::CarregarDMRendRecebAcum(const TnRendRecebAcumPendente& pendente) {
  if (!TemContexto() || !nFindClass(kClasseRendRecebAcum)) return;
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  TnDM* dm = &instancias.CriarDM(kClasseRendRecebAcum, nullptr, kSufixoRendRecebAcum);
  struct TnLiberar {
    TnInstanciasDM& instancias;
    TnDM* dm;
    ~TnLiberar() {
      try {
        instancias.DestruirDM(dm);
      } catch (...) {
      }
    }
  } liberar{instancias, dm};
  auto* rendimentos = dynamic_cast<TnDMClientDataSet*>(dm);
  if (!rendimentos) return;
  TnClientDataSet& ds = rendimentos->nClientDataSet();
  if (ds.Active())
    rendimentos->Refresh();
  else
    ds.Open();
  ds.Append();
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(pendente.empresa));
  ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(TnValor(pendente.contrato));
  if (!pendente.anoBase.EhNulo()) ds.FieldByName("ANOBASE").DefinirValor(pendente.anoBase);
  instancias.Apresentar(*dm, true);
}

}  // namespace corvane

namespace nRuvDMFuncContrReintegracao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = corvane::RegistrarCopias, .aoFinalizar = corvane::RemoverCopias},
    fw::Classe<corvane::TnRuvDMFuncContrReintegracao>(corvane::kFatosFuncContrReintegracao),
    fw::Classe<corvane::TnRuvDCFuncContrReintegracao>(corvane::kFatosConsultaFuncContrReintegracao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContrReintegracao_U
