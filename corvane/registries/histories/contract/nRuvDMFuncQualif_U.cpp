#include "nRuvDMFuncQualif_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasseFuncQualif = "TnRuvDMFuncQualif";

constexpr TnFatosClasse kFatosFuncQualif{.categoria = menu::kHistoricos,
                                         .caption = "Qualificações",
                                         .ordem = 90,
                                         .tabela = "FUNCQUALIF",
                                         .sql = "SELECT T.* FROM FUNCQUALIF T ORDER BY T.CODIGOEMPRESA, "
                                                "T.CODIGOFUNCCONTR, T.DATAINICIAL, T.CODIGOQUALIF"};
constexpr TnFatosClasse kFatosConsultaFuncQualif = ConsultaDe(
    kFatosFuncQualif,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Qualificação do Funcionário",
     .ordem = 80,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.DATAFINAL, T.CODIGOQUALIF, "
            "Q.DESCRQUALIF, T.STATUSQUALIFCURSO FROM FUNCQUALIF T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
            "T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
            "C.CODIGOFUNCPESSOA JOIN QUALIFICACAO Q ON Q.CODIGOQUALIF = T.CODIGOQUALIF "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.CODIGOQUALIF",
     .criarMenu = false});

struct TnDetalheCurso {
  const char* classe;
  const char* titulo;
};
constexpr TnDetalheCurso kDetalhesCurso[] = {
    {kClasseHabilidadesCursoQualif, "Detalhamento das Habilidades do Aperfeiçoamento"},
    {kClasseCompetenciasCursoQualif, "Detalhamento das Competências de Aperfeiçoamento"}};

// The columns of an institution kind, emptied when their kind is not chosen.
constexpr const char* kInstituicoesLimpas[] = {"CODIGOTERC", "CODIGOFUNCCONTRINSTITUICAO"};

}  // namespace

// The course's skills and competences are shown, never edited nor deleted
// from here (every worker of the course shares them); absent until their
// classes are installed.
void TnRuvDMFuncQualif::DataModuleCreate() {
  TnRuvDMCDSDataInicial::DataModuleCreate();
  for (const TnDetalheCurso& d : kDetalhesCurso) {
    if (!TnRegistroClasse::Processo().Registrada(d.classe)) continue;
    TnInfoDetalhe info;
    info.classe = d.classe;
    info.camposMestre = info.camposDetalhe = "CODIGOCURSOAP";
    info.nome = d.classe + Sufixo();
    info.titulo = d.titulo;
    AddInfoDetalhe(std::move(info));
  }
}

void MostrarSomenteLeitura(TnDMClientDataSet& detalhe) {
  detalhe.ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Alterar}, false);
  detalhe.nClientDataSet().ReadOnly = true;
}

std::string CorStatusQualificacao(const TnValor& status) {
  if (status.EhNulo()) return {};
  switch (status.ComoInteger()) {
    case 1: return "green";
    case 2: return "red";
    case 3: return "blue";
    default: return {};
  }
}

std::string TnRuvDMFuncQualif::CorDaLinha(int linha) const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* status = ds.FindField("STATUSQUALIFCURSO");
  if (!status || linha < 0 || linha >= ds.RecordCount()) return {};
  return CorStatusQualificacao(ds.Valor(linha, status->Indice()));
}

void TnRuvDMFuncQualif::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCDSDataInicial::ConfigurarAutoValor(campo);
  if (!campo) GravarTipoAlteracaoeSocial();
}

// The event action is not this history's: it stays off.
void TnRuvDMFuncQualif::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  SetAcaoGerarTransacaoHabilitada(false);
  AplicarModoDetalhe(true);
  for (const TnInfoDetalhe& info : InfoDetalhes()) MostrarSomenteLeitura(CriarDetalhe(info));
}

// Only the qualifications the company enabled are offered.
void TnRuvDMFuncQualif::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnRuvDMCDSDataInicial::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOQUALIF")) return;
  filtro = TnQualifEmpresa(CodigoEmpresaDM()).PegarFiltro(filtro);
}

// A qualification may have started before the admission: only an empty
// start date is refused.
void TnRuvDMFuncQualif::ValidarDado() {
  TnRuvDMCDSDataInicial::ValidarDado();
  ChecarEmpresaEContrato();
  const TnField& qualif = nClientDataSet().FieldByName("CODIGOQUALIF");
  if (qualif.EhNulo() || qualif.ComoInteger() < 1) throw EnField("CODIGOQUALIF", kMsgQualificacaoInvalida);
  if (DataInicial().EhZero()) throw EnField("DATAINICIAL", kMsgDataInicialVazia);
  LimparInstituicaoDesabilitada();
}

void TnRuvDMFuncQualif::LimparInstituicaoDesabilitada() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  for (const char* campo : kInstituicoesLimpas)
    if (!EstadoCampo(campo).enabled && !ds.FieldByName(campo).EhNulo()) ds.FieldByName(campo).Clear();
}

void TnRuvDCFuncQualif::ConfigurarCampo(TnField* campo) {
  TnRuvDCCDSDataInicial::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "DESCRQUALIF"))
    if (TnField* f = nClientDataSet().FindField("DESCRQUALIF")) f->DisplayLabel = "Descrição";
}

void TnRuvDCFuncQualif::ConfigurarTabela() {
  TnRuvDCCDSDataInicial::ConfigurarTabela();
  TnClientDataSet& ds = nClientDataSet();
  ds.AddIndex("Nome / Data Inicial", "NOMEFUNC;DATAINICIAL");
  ds.AddIndex("Nome / Qualif", "NOMEFUNC;DESCRQUALIF");
  ds.AddIndex("Func / Qualif", "CODIGOFUNCCONTR;CODIGOQUALIF");
}

namespace {
void AoIniciarFuncQualif() {
  RegistrarFuncoesHistoricoFolha();
  PublicarMetodosHistorico(kClasseFuncQualif, nullptr);
}

void AoFinalizarFuncQualif() { RemoverMetodosHistorico(kClasseFuncQualif); }

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncQualif_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciarFuncQualif, .aoFinalizar = corvane::AoFinalizarFuncQualif},
                                   fw::Classe<corvane::TnRuvDMFuncQualif>(corvane::kFatosFuncQualif),
                                   fw::Classe<corvane::TnRuvDCFuncQualif>(corvane::kFatosConsultaFuncQualif));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncQualif_U
