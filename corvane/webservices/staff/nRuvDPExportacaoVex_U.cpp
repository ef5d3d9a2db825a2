#include "nRuvDPExportacaoVex_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosImportacaoVex{
    .categoria = menu::kArquivosTavirelVex, .caption = kCaptionImportacaoVex, .ordem = 10};
constexpr TnFatosClasse kFatosExportacaoVex{
    .categoria = menu::kArquivosTavirelVex, .caption = kCaptionExportacaoVex, .ordem = 15};
}  // namespace

void TnRuvDPImportacaoVex::DepoisConfigurar() {
  ConfigurarGruposDeDadosFolhaDePagamento();
  ConfigurarWidgets();
  TnVexDPImportacaoBase::DepoisConfigurar();
  AddFerramenta({.nome = "nActCFGParametroImportacaoVEX",
                 .caption = "Configuração de Parâmetros",
                 .atalho = "Ctrl+F10",
                 .imagem = 386,
                 .dica = "Configuração de Parâmetros"},
                [this] { AbrirRegistroFiscal("TnHalmDMCFGParametroImportacaoVEX"); });
  AddFerramenta({.nome = "nActRelacGrupoProduto",
                 .caption = "De-para Grupo de Produtos",
                 .atalho = "Ctrl+F11",
                 .imagem = 331,
                 .dica = "De-para Grupo de Produtos"},
                [this] { AbrirRegistroFiscal("TnHalmDMRelacGrupoProduto"); });
}

void TnRuvDPImportacaoVex::Executar() {
  TnVexDPImportacaoBase::Executar();
  AtualizarWidgets();
}

void TnRuvDPImportacaoVex::AbrirRegistroFiscal(const char* classe) {
  if (TnRegistroClasse::Processo().Registrada(classe)) ShowForm(classe);
  ExecutarReImportar();
}

void TnRuvDPImportacaoVex::ExecutarReImportar() { Reimportar(); }

void TnRuvDPExportacaoVex::DepoisConfigurar() {
  ConfigurarGruposDeDadosFolhaDePagamento();
  ConfigurarWidgets();
  TnVexDPExportacaoBase::DepoisConfigurar();
}

void TnRuvDPExportacaoVex::Executar() {
  TnVexDPExportacaoBase::Executar();
  AtualizarWidgets();
}

}  // namespace corvane

namespace nRuvDPExportacaoVex_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPImportacaoVex>(corvane::kFatosImportacaoVex),
                                   fw::Classe<corvane::TnRuvDPExportacaoVex>(corvane::kFatosExportacaoVex));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPExportacaoVex_U
