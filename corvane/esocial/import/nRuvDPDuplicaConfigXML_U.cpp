#include "nRuvDPDuplicaConfigXML_U.h"

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvSqlDuplicaXML_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosDuplicaConfigXML{
    .categoria = menu::kArquivos, .caption = "Duplicar Configurações", .direito = TnDireitoClasse::NaoControlado};

constexpr const char* kOrigem = "pCodigoEmpresaOrigem";
constexpr const char* kDestino = "pCodigoEmpresaDestino";
constexpr const char* kTabelas = "pTabelasDuplicar";
constexpr const char* kAlterar = "pAlterarRegistrosExistentes";
constexpr const char* kTodasTabelas = "1;2;3;4;5;6";
constexpr const char* kSucesso = "Relacionamentos duplicados com sucesso.";
// Statements queued before the block runs on its own.
constexpr std::size_t kLimiteBloco = 500;

}  // namespace

void TnRuvDPDuplicaConfigXML::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
  SetControlValues(kTabelas, kTodasTabelas);
}

void TnRuvDPDuplicaConfigXML::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Origem");
  p.AddItemEntrada(kOrigem, "Empresa Origem", "CODIGOEMPRESA")
      .SetRequired(true)
      .SetHint("Informe o código da empresa de origem");
  p.AddSeparador("Destino");
  p.AddItemEntrada(kDestino, "Empresa Destino", "CODIGOEMPRESA")
      .SetRequired(true)
      .SetHint("Informe o código da empresa destino");
  p.AddItem(kTabelas, "Tabelas a Duplicar", {TnTipoCampo::String, 20}, TnControleParam::CheckList)
      .SetNomesValores("Cargos=1;Escalas=2;Sindicato=3;Situação=4;Rubricas=5;Desligamentos=6")
      .SetRequired(true);
  p.AddItemEntrada(kAlterar, "Deseja Alterar Existentes", "DICSIMNAO")
      .SetControle(TnControleParam::Combo)
      .SetRequired(true);
}

void TnRuvDPDuplicaConfigXML::ExecutarDuplicacao(TBlockCommand& bloco) {
  auto copia = TnRuvSqlDuplicaXML::New(bloco.Conexao());
  copia->SetParametrosDuplicacao({.pCodigoEmpresaOrigem = Param(kOrigem).AsInteger(),
                                  .pCodigoEmpresaDestino = Param(kDestino).AsInteger(),
                                  .pAlterarRegistrosExistentes = GetControlValues(kAlterar) == "1"})
      .SetBlockCommand(bloco);
  for (const std::string& tabela : SepararLista(GetControlValues(kTabelas))) {
    copia->SetOperacaoDuplicacao(static_cast<TOperacoesDuplicacao>(std::stoi(tabela) - 1)).Executar();
  }
}

// The run's transaction 1 is the copy's: a failure anywhere leaves every
// relation row as it was.
void TnRuvDPDuplicaConfigXML::Executar() {
  TnDMPowerParam::Executar();
  LimparMsgTreeLista();
  try {
    TAutoExecBlockCommand bloco(TnContextoHost::Atual().Conexao(), kLimiteBloco);
    ExecutarDuplicacao(bloco);
    bloco.ExecutarTodos();
  } catch (const std::exception& e) {
    const std::string texto = std::string("Falha ao duplicar registros: ") + "\n" + e.what();
    MsgTree(TnTipoMensagem::Informacao, texto);
    throw std::runtime_error(texto);
  }
}

void TnRuvDPDuplicaConfigXML::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  nShowMessage(kSucesso);
}

}  // namespace corvane

namespace nRuvDPDuplicaConfigXML_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPDuplicaConfigXML>(corvane::kFatosDuplicaConfigXML));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPDuplicaConfigXML_U
