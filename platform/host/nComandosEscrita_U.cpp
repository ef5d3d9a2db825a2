#include "nComandosEscrita_U.h"

#include "nComandosModulo_U.h"
#include "nHost_U.h"
#include "nSaidaModulo_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace host {

namespace {

int ComandoInsert(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    const fw::TnParesCampo valores = ParesDaLinha(ArgumentosAposClasse(execucao));
    fw::TnDMClientDataSet& dm = ModuloDaLinha(execucao, fw::TnPermissao::Gravar);
    const auto rotulos = fw::IncluirRegistro(dm, valores);
    execucao.saida << "Incluído: " << fw::TextoChave(dm) << '\n';
    EscreverRotulos(rotulos, execucao.saida);
    EscreverPedidoCadastro(dm, execucao.saida);
    return kSaidaSucesso;
  });
}

int ComandoUpdate(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    const fw::TnParesCampo chave = ParesDaLinha(ArgumentosAposClasse(execucao));
    const fw::TnParesCampo valores = ParesDaLinha(execucao.argumentos.Valores(kOpcaoSet));
    if (valores.empty()) throw fw::EArgumentoInvalido("Informe os campos a alterar com --set NOME=VALOR");
    fw::TnDMClientDataSet& dm = ModuloDaLinha(execucao, fw::TnPermissao::Gravar);
    const auto rotulos = fw::AlterarRegistro(dm, chave, valores);
    execucao.saida << "Alterado: " << fw::TextoChave(dm) << '\n';
    EscreverRotulos(rotulos, execucao.saida);
    EscreverPedidoCadastro(dm, execucao.saida);
    return kSaidaSucesso;
  });
}

int ComandoDelete(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    const fw::TnParesCampo chave = ParesDaLinha(ArgumentosAposClasse(execucao));
    fw::TnDMClientDataSet& dm = ModuloDaLinha(execucao, fw::TnPermissao::Excluir);
    fw::ExcluirRegistroPerguntando(dm, chave, TituloDoModulo(dm));
    execucao.saida << "Excluído\n";
    return kSaidaSucesso;
  });
}


}  // namespace

void AdicionarComandosEscrita(fw::TnTabelaComandos& tabela) {
  tabela.Adicionar({.caminho = {"insert"},
                    .resumo = "Inclui um registro pelo cadastro, com suas regras",
                    .argumentos = "CLASS NAME=VALUE ...",
                    .opcoesComuns = OpcoesComandoModulo(),
                    .minPosicionais = 1,
                    .maxPosicionais = fw::kSemLimite,
                    .carregaPlugins = true,
                    .executar = ComandoInsert});
  tabela.Adicionar({.caminho = {"update"},
                    .resumo = "Altera o registro da chave pelo cadastro, com suas regras",
                    .argumentos = "CLASS KEY=VALUE ...",
                    .opcoesComuns = OpcoesComandoModulo(),
                    .opcoes = {{.nome = kOpcaoSet, .valor = "NAME=VALUE", .descricao = "Campo a alterar (repetível)",
                                .repetivel = true}},
                    .minPosicionais = 2,
                    .maxPosicionais = fw::kSemLimite,
                    .carregaPlugins = true,
                    .executar = ComandoUpdate});
  tabela.Adicionar({.caminho = {"delete"},
                    .resumo = "Exclui o registro da chave pelo cadastro, com suas regras",
                    .argumentos = "CLASS KEY=VALUE ...",
                    .opcoesComuns = OpcoesComandoModulo(),
                    .minPosicionais = 2,
                    .maxPosicionais = fw::kSemLimite,
                    .carregaPlugins = true,
                    .executar = ComandoDelete});
}

}  // namespace host
