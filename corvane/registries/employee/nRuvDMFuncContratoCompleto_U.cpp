#include "nRuvDMFuncContratoCompleto_U.h"

#include "nRuvGravacaoContrato_U.h"

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nMatriculaESocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPaginasCampos_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosFuncContratoCompleto{.categoria = menu::kFuncionariosCadastros,
                                                   .caption = "Dados Contratuais",
                                                   .ordem = 140,
                                                   .direito = TnDireitoClasse::EmprestadoDe,
                                                   .direitoDe = "TnRuvDMFuncContratoRetificacao",
                                                   .tabela = "FUNCCONTRATO",
                                                   .sql = "SELECT T.* FROM FUNCCONTRATO T ORDER BY T.CODIGOEMPRESA, "
                                                          "T.CODIGOFUNCCONTR"};

// The pages, in order, and their fields in the order they are laid out.
const TnPaginaCampos kGrupos[] = {
    {"Geral",
     {"CODIGOTIPOCONTR", "DATAADM", "OPTANTEFGTS", "DATAOPCAOFGTS", "CONTAFGTS", "DATAAPOSENT", "TIPOVINCULO",
      "RECEBSEGURODESEMPREGO", "SIGLAESTADOMINREG", "CODIGOCATEG", "CATEGORIA", "CATEGESOCIAL", "DIACONTREXP",
      "DIAPRORROGCONTREXP", "CODIGOSIT", "JUSTPRORROG", "CODIGOTIPOFATO", "CLAUSULAASSEGRESC",
      "ANTECIPDECIMOTERCEIROEFERIAS", "RECEBE13SAL", "RECEBEADTO", "PERCADTO", "FORMACALCULO", "PERPGTO", "MODOPGTO",
      "TIPOCONTA", "CODIGOBANCO", "NUMEROAGENCIA", "NUMEROCONTA", "DIGITOCONTA", "INDNUMEROIDENTFISCAL",
      "NUMEROIDENTFISCAL", "NUMEROCARTAOVT", "PREVTERMAFASTVT", "EMITECARTAO", "CHAPEIRA", "PARTICPAT", "POSSUIALVARA",
      "CODIGOPROCESSOJUDADM", "DOCUMENTOSCOMPLETOS", "UTILIZATRESSA", "PERFILVESPINO"}},
    {"Informação de Dirigente Sindical", {"CATEGORIG", "TPINSCR", "CNPJORIGEM", "DATAADMORIG", "MATRICORIG"}},
    {"Informação de Trabalhadores Cedidos", {"CATEGORIGCEDIDO", "CNPJCEDNT", "MATRICCED", "DTADMCED", "INFONUS"}},
    {"Informação Sobre Estágio",
     {"NATUREZAESTAGIO", "NIVELESTAGIO", "AREAATUACAO", "INSTITUICAOENSINO", "AGENTEINTEGRACAO",
      "CODIGOSUPERVISORESTAGIO"}},
    {"GPS Individual",
     {"NUMEROINSCRINSS", "EMITIRCARNE", "CODIGOIMPOSTO", "CODIGOIMPOSTO13", "INSSFOLHA", "TIPOINSCRSEFIP"}},
    {"eSocial",
     {"INDICATPRIMEMP", "CODIGOCURSOFORM", "MOTIVOCONTRAT", "JUSTCONTR", "TPINCLCONTR", "CODIGOFUNCCONTRSUBST",
      "REGIMEPREV", "REGIMETRAB", "CODIGOEMPCONTRATAAPRENDIZ", "ORDEMCALCULO", "INDAPREND", "CNPJENTQUAL",
      "EMPCONTRATAPRENDIZ", "CNPJPRAT"}},
};

// The master's fields that follow the contract's row.
constexpr const char* kCamposDoMestre[] = {"CODIGOFUNCCONTR", "CODIGOFUNCPESSOA"};

bool EhCampoFuncContratoCompleto(const TnField* campo, const char* nome) { return campo == nullptr || IguaisSemCaixa(campo->Nome(), nome); }

}  // namespace

const TnFatosClasse& FatosFuncContratoCompleto() { return kFatosFuncContratoCompleto; }

// ---------------------------------------------------------------- pages

void TnRuvDMFuncContratoCompleto::ConfigurarTabela() {
  TnRuvDMFuncContrato::ConfigurarTabela();
  DistribuirPaginas();
}

void TnRuvDMFuncContratoCompleto::DistribuirPaginas() { fw::DistribuirPaginas(*this, kGrupos); }

void TnRuvDMFuncContratoCompleto::DepoisConfigurar() {
  TnRuvDMFuncContrato::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {"actDataSetInsert", "actDataSetDelete", "ActAbrirCadastroLocaliza"},
                            false);
  // The retification screen marks the whole registration: its contract tab
  // offers no eSocial operation of its own.
  if (TnAction* acao = ActionsDataSet().FindAction(std::string("act") + kAcaoGerarTransacaoContrato))
    acao->SetVisible(Nome().find(kSufixoRetificacao) == std::string::npos);
  TnClientDataSet& ds = nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TnField& f = ds.Fields(i);
    if (!f.Visible || !TemDefinicao(f.Nome())) continue;
    TnFieldDefinicao& def = GetDefinicao(f.Nome());
    if (def.NomePage().empty()) def.SetNomePage(kPaginaOutros);
  }
}

// The contract belongs to the master's person: its codes are not shown.
void TnRuvDMFuncContratoCompleto::ConfigurarCampo(TnField* campo) {
  TnRuvDMFuncContrato::ConfigurarCampo(campo);
  if (EhCampoFuncContratoCompleto(campo, "CODIGOFUNCPESSOA")) {
    EdVisibleField("CODIGOFUNCCONTR", false);
    EdVisibleField("CODIGOFUNCPESSOA", false);
    EdReadOnlyField("CODIGOFUNCPESSOA", false);
  }
  const bool usoInterno = TemContexto() && ModosHost(Contexto()).opcoes.usoInterno;
  EdVisibleField("ORDEMCALCULO", usoInterno);
  EdEnabledField("ORDEMCALCULO", usoInterno);
}

// ---------------------------------------------------------------- values

// An inclusion while the master includes the person (without a master,
// while the contract is new); a registration retification otherwise.
std::int16_t TnRuvDMFuncContratoCompleto::TipoAlteracaoESocial() const {
  const TnClientDataSet& ds = DmMaster() ? DmMaster()->nClientDataSet() : nClientDataSet();
  return ds.State() == TnDataSetState::dsInsert ? kTipoAlteracaoInclusao : kTipoAlteracaoRetificacaoCadastral;
}

void TnRuvDMFuncContratoCompleto::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMFuncContrato::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  if (EhCampoFuncContratoCompleto(campo, "TIPOALTERACAOESOCIAL")) ds.FieldByName("TIPOALTERACAOESOCIAL").DefinirValor(TipoAlteracaoESocial());
  if (!campo) CopiarParaMestre();
  ProporMatriculaESocial();
}

void TnRuvDMFuncContratoCompleto::nClientDataSetNewRecord() {
  TnRuvDMFuncContrato::nClientDataSetNewRecord();
  CopiarParaMestre();
  ProporMatriculaESocial();
}

void TnRuvDMFuncContratoCompleto::nClientDataSetBeforePost() {
  TnRuvDMFuncContrato::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("TIPOALTERACAOESOCIAL").DefinirValor(TipoAlteracaoESocial());
  ProporMatriculaESocial();
  CopiarParaMestre();
}

// Only into fields the master has, while it is being edited.
void TnRuvDMFuncContratoCompleto::CopiarParaMestre() {
  TnDMClientDataSet* mestre = DmMaster();
  if (!mestre || !mestre->nClientDataSet().EmEdicao()) return;
  TnClientDataSet& destino = mestre->nClientDataSet();
  for (const char* nome : kCamposDoMestre) {
    TnField* f = destino.FindField(nome);
    const TnField& origem = nClientDataSet().FieldByName(nome);
    if (f && !origem.EhNulo() && !(f->Valor() == origem.Valor())) f->DefinirValor(origem.Valor());
  }
}

// An empty registration number is the contract code, or the company's next
// free number when another contract holds that code as its number.
void TnRuvDMFuncContratoCompleto::ProporMatriculaESocial() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& matricula = ds.FieldByName("MATRICULAESOCIAL");
  const TnField& codigo = ds.FieldByName("CODIGOFUNCCONTR");
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  if (!ApararEspacos(matricula.ComoString()).empty() || codigo.EhNulo() || empresa.EhNulo()) return;
  std::string proposta = codigo.ComoString();
  if (TneSocialUtil::ExisteMatriculaeSocial(empresa.ComoInteger(), proposta))
    proposta = std::to_string(TneSocialUtil::PegarProximaMatriculaeSocial(empresa.ComoInteger()));
  matricula.DefinirValor(proposta);
}

// What the master had pending goes with this module's cancel.
void TnRuvDMFuncContratoCompleto::nClientDataSetAfterCancel() {
  TnRuvDMFuncContrato::nClientDataSetAfterCancel();
  TnDMClientDataSet* mestre = DmMaster();
  if (!mestre || cancelandoMestre_) return;
  cancelandoMestre_ = true;
  try {
    TnClientDataSet& ds = mestre->nClientDataSet();
    if (ds.EmEdicao()) ds.Cancel();
    ds.CancelUpdates();
  } catch (...) {
    cancelandoMestre_ = false;
    throw;
  }
  cancelandoMestre_ = false;
}

// ---------------------------------------------------------------- saving

void TnRuvDMFuncContratoCompleto::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnRuvDMFuncContrato::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukInsert) {
    const TnValor admissao = PegarValorDelta(delta, "DATAADM");
    if (!admissao.EhNulo())
      InserirPrimeiroPeriodoAquisitivo(Contexto().Conexao(), PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger(),
                                       PegarValorDelta(delta, "CODIGOFUNCCONTR").ComoInteger(), admissao.ComoData());
  }
  AtualizarDM(kClasseFuncContratoCompleto);
}

}  // namespace corvane
