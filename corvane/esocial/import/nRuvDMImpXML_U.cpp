#include "nRuvDMImpXML_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvImpXMLPersistencia_U.h"
#include "nStatusImportacaoXML_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseWizardGravarDados = "TnRuvDPWizardImpXMLGravarDados";
constexpr const char* kClasseWizardRelacionamento = "TnRuvDPWizardImpXMLRelac";
constexpr const char* kClasseImportarXML = "TnRuvDPImpXMLExecutar";
constexpr const char* kClasseAreaTrabalhoImportacaoXML = "TnRuvDPAreaTrabalhoImportacaoXML";

constexpr TnFatosClasse kFatosImpXML{
    .categoria = menu::kAreaImportacaoXML,
    .caption = "Importação XML",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPXML",
    .sql = "SELECT T.CODIGOEMPRESA, T.CPF, T.COLABORADOR, T.DATAADM, T.ADMISSAO, T.S2206E2306, T.S2205FUNC, "
           "T.S2205DEP FROM IMPXML T",
    .indice = "CODIGOEMPRESA;CPF;DATAADM"};
constexpr TnFatosClasse kFatosConsultaImpXML = ConsultaDe(
    kFatosImpXML,
    {.categoria = menu::kAreaImportacaoXML,
     .caption = "Importação XML",
     .direito = TnDireitoClasse::NaoControlado,
     .areaTrabalho = kClasseAreaTrabalhoImportacaoXML});

constexpr const char* kTituloBanner = "Importações XML - Admissões e Histórico";
constexpr const char* kTextoBanner =
    "Você pode importar arquivos por meio da opção Importar XML e consultar as informações de importação de "
    "admissões e históricos na mesma tela. Após a importação, os arquivos com status de sucesso estarão "
    "disponíveis para serem relacionados.";

// Opens a class of the import when this host has it; not modal.
void AbrirSeRegistrada(const char* classe) {
  if (nFindClass(classe)) ShowForm(classe);
}

}  // namespace

void TnRuvDMImpXML::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  cartoes_.AdicionarAlerta(BannerInformacao(kTituloBanner, kTextoBanner));
  CriarToolButton(ActionsDataSet(), "GravarDados", "GRAVAR DADOS",
                  {.onExecute = [](TnAction&) { AbrirSeRegistrada(kClasseWizardGravarDados); }});
  CriarToolButton(ActionsDataSet(), "Atualizar", "ATUALIZAR", {.onExecute = [this](TnAction&) { Atualizar(); }});
  CriarToolButton(ActionsDataSet(), "GravarAdmissaoGeral", "GRAVAR ADMISSÕES",
                  {.onExecute = [this](TnAction&) { GravarAdmissoes(); }});
  CriarToolButton(ActionsDataSet(), "GravarAdmissao", "GRAVAR ADMISSÃO",
                  {.onExecute = [this](TnAction&) { GravarAdmissao(); }});
  CriarToolButton(ActionsDataSet(), "Relacionamento", "RELACIONAMENTO",
                  {.onExecute = [](TnAction&) { AbrirSeRegistrada(kClasseWizardRelacionamento); }});
  CriarToolButton(ActionsDataSet(), "ImportarXML", "IMPORTAR XML",
                  {.onExecute = [](TnAction&) { AbrirSeRegistrada(kClasseImportarXML); }});
}

// Rows change only through the actions.
void TnRuvDMImpXML::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  HabilitaDesabilitaActions(
      ActionsDataSet(),
      {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Post, TnDataSetAction::Delete}, false);
}

void TnRuvDMImpXML::Atualizar() {
  RecalcularStatusImpXML(Contexto().Conexao(), PegarEmpresaAtiva());
  Refresh();
}

// "GRAVAR ADMISSÕES": every ready admission of the active company.
void TnRuvDMImpXML::GravarAdmissoes() {
  auto linhas = Contexto().Conexao().Abrir(
      "SELECT CODIGOEMPRESA, CPF, COLABORADOR, DATAADM, ADMISSAO, S2206E2306, S2205FUNC, S2205DEP FROM IMPXML "
      "WHERE CODIGOEMPRESA = :E ORDER BY CPF, DATAADM",
      {{"E", TnValor(static_cast<std::int16_t>(PegarEmpresaAtiva()))}});
  TnRuvImpXMLPersistencia::New()->SetarDataSet(*linhas).PersistirAdmissao();
  Refresh();
}

// "GRAVAR ADMISSÃO": the selected worker's ready admissions.
void TnRuvDMImpXML::GravarAdmissao() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  const TnValor status = ds.FieldByName("ADMISSAO").Valor();
  if (!status.EhNulo() && status.ComoInteger() == 1)
    throw std::runtime_error("É necessário relacionar os dados do funcionário antes de gravar sua admissão.");
  if (!status.EhNulo() && status.ComoInteger() == 4) throw std::runtime_error("Essa admissão já foi gravada.");
  TnRuvImpXMLPersistencia::New()->EhPersistenciaUnica().SetarDataSet(ds).PersistirAdmissao();
  Refresh();
}

}  // namespace corvane

namespace nRuvDMImpXML_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMImpXML>(corvane::kFatosImpXML),
                                   fw::Classe<corvane::TnRuvDCImpXMLCon>(corvane::kFatosConsultaImpXML));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXML_U
