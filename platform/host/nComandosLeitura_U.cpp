#include "nComandosLeitura_U.h"

#include "nComandosModulo_U.h"
#include "nHost_U.h"
#include "nSaidaModulo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoWhere = "--where";
constexpr const char* kOpcaoFormato = "--format";

int ComandoShow(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    fw::TnDMClientDataSet& dm = ModuloDaLinha(execucao, fw::TnPermissao::Ler);
    fw::TnClientDataSet& ds = dm.nClientDataSet();
    std::string filtro = execucao.argumentos.Valor(kOpcaoWhere, "");
    dm.DepoisCriarFiltroLista(filtro);
    if (!filtro.empty()) {
      ds.SetFilter(filtro);
      ds.SetFiltered(true);
    }
    const std::string formato = execucao.argumentos.Valor(kOpcaoFormato, "table");
    if (formato == "csv")
      EscreverCSV(dm, execucao.saida);
    else if (formato == "json")
      EscreverJSON(dm, execucao.saida);
    else {
      EscreverTabela(dm, execucao.saida);
      EscreverTotaisDetalhe(dm, execucao.saida);
      EscreverExtrasFormulario(dm, execucao.saida);
    }
    return kSaidaSucesso;
  });
}

}  // namespace

void AdicionarComandosLeitura(fw::TnTabelaComandos& tabela) {
  tabela.Adicionar({.caminho = {"show"},
                    .resumo = "Mostra os registros de um cadastro, após sua seleção",
                    .argumentos = "CLASS",
                    .opcoesComuns = OpcoesComandoModulo(),
                    .opcoes = {{.nome = kOpcaoWhere, .valor = "TEXT", .descricao = "Filtro (CODIGO < 10 and NOME = 'A*')"},
                               {.nome = kOpcaoFormato,
                                .valor = "F",
                                .descricao = "table (padrão), csv ou json",
                                .escolhas = {"table", "csv", "json"}}},
                    .minPosicionais = 1,
                    .maxPosicionais = 1,
                    .carregaPlugins = true,
                    .executar = ComandoShow});
}

}  // namespace host
