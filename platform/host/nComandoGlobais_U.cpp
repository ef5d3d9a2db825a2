#include "nComandoGlobais_U.h"

#include "nComandosModulo_U.h"
#include "nComandosSelecao_U.h"
#include "nHost_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace host {

namespace {

int ComandoGlobals(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    EscreverGlobais(execucao.contexto, execucao.saida);
    return kSaidaSucesso;
  });
}

}  // namespace

void AdicionarComandoGlobais(fw::TnTabelaComandos& tabela) {
  tabela.Adicionar({.caminho = {"globals"},
                    .resumo = "Mostra os parâmetros globais publicados pela seleção, um NOME=VALOR por linha",
                    .opcoesComuns = OpcoesComandoModulo(),
                    .carregaPlugins = true,
                    .executar = ComandoGlobals});
}

}  // namespace host
