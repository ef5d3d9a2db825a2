#include "nComandosBanco_U.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nPreparoContexto_U.h"
#include "platform/framework/dictionary/nVerificacaoEntradas_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nLog_U.h"

namespace host {

namespace {

constexpr std::string_view kSenderBanco = "db";

fw::TnDMConexao& Conectar(fw::TnContextoHost& contexto, const std::string& banco) {
  contexto.DefinirConexao(fw::TnDMConexao::Conectar(banco));
  fw::Logar(kSenderBanco, "Conectado a " + fw::TnDMConexao::MascararBanco(banco));
  return contexto.Conexao();
}

int AtualizarEsquema(fw::TnExecucao& execucao, const std::string& banco) {
  fw::TnOpcoesEsquema opcoes;
  opcoes.demo = execucao.argumentos.Tem("--demo");
  const fw::TnRelatorioEsquema relatorio =
      fw::CriarOuAtualizarEsquema(Conectar(execucao.contexto, banco), opcoes);
  execucao.saida << relatorio.Resumo() << '\n';
  // What the loaded layers add to the demo company (its period calculated
  // once), on a context prepared as a user's, so that what a step saves
  // through a screen records what a user's save records.
  if (opcoes.demo) {
    fw::PrepararContextoConectado(execucao.contexto);
    fw::ExecutarPassosDemo(execucao.contexto.Conexao(), execucao.saida);
  }
  return 0;
}

int ComandoDbInit(fw::TnExecucao& execucao) {
  const std::string banco = fw::BancoDoComando(execucao.argumentos);
  if (!fw::TnDMConexao::BancoExiste(banco)) {
    fw::TnDMConexao::CriarBanco(banco);
    execucao.saida << "Banco de dados criado: " << fw::TnDMConexao::MascararBanco(banco) << '\n';
  }
  return AtualizarEsquema(execucao, banco);
}

int ComandoDbUpgrade(fw::TnExecucao& execucao) {
  const std::string banco = fw::BancoDoComando(execucao.argumentos);
  fw::ExigirBanco(banco);
  return AtualizarEsquema(execucao, banco);
}

// The entries first: they need no database, and the libraries that
// register their classes are loaded by now. Exits 1 when an entry is
// unsound or the database lacks or differs from a declaration, so that
// scripts can tell.
int ComandoDbCheck(fw::TnExecucao& execucao) {
  const auto problemas = fw::VerificarEntradas(*fw::TnDicionario::Instancia(),
                                               {.bibliotecasCarregadas = !execucao.bibliotecas.empty()});
  for (const fw::TnProblemaEntrada& p : problemas) execucao.saida << p.Texto() << '\n';
  const std::string banco = fw::BancoDoComando(execucao.argumentos);
  fw::ExigirBanco(banco);
  const auto diferencas = fw::CompararEsquema(Conectar(execucao.contexto, banco));
  execucao.saida << fw::DescreverDiferencas(diferencas) << '\n';
  return diferencas.empty() && problemas.empty() ? 0 : 1;
}

// The table inventory: every declared table, its owner folder and its
// column count, in name order. Needs no database.
int ComandoDbTables(fw::TnExecucao& execucao) {
  const auto dicionario = fw::TnDicionario::Instancia();
  std::vector<const fw::TnTabelaDef*> tabelas;
  for (const auto& t : dicionario->Tabelas()) tabelas.push_back(&t);
  std::sort(tabelas.begin(), tabelas.end(),
            [](const fw::TnTabelaDef* a, const fw::TnTabelaDef* b) { return a->nome < b->nome; });
  for (const auto* t : tabelas)
    execucao.saida << t->nome << '\t' << t->origem.dono << '\t' << t->colunas.size() << '\n';
  execucao.saida << tabelas.size() << " tabelas declaradas\n";
  return 0;
}

const fw::TnOpcao kDemo{.nome = "--demo", .descricao = "Grava também a empresa de demonstração"};

}  // namespace

void AdicionarComandosBanco(fw::TnTabelaComandos& tabela) {
  tabela.Adicionar({.caminho = {"db", "init"},
                    .resumo = "Cria o banco de dados quando falta e cria ou atualiza o esquema",
                    .opcoesComuns = {fw::kOpcaoBanco},
                    .opcoes = {kDemo},
                    .carregaPlugins = true,
                    .executar = ComandoDbInit});
  tabela.Adicionar({.caminho = {"db", "upgrade"},
                    .resumo = "Atualiza o esquema de um banco de dados existente sem perder dados",
                    .opcoesComuns = {fw::kOpcaoBanco},
                    .opcoes = {kDemo},
                    .carregaPlugins = true,
                    .executar = ComandoDbUpgrade});
  tabela.Adicionar({.caminho = {"db", "check"},
                    .resumo = "Lista o que o banco de dados não tem ou tem diferente do declarado",
                    .opcoesComuns = {fw::kOpcaoBanco},
                    .carregaPlugins = true,
                    .executar = ComandoDbCheck});
  tabela.Adicionar({.caminho = {"db", "tables"},
                    .resumo = "Lista as tabelas declaradas, com a pasta dona e o número de colunas",
                    .carregaPlugins = true,
                    .executar = ComandoDbTables});
}

}  // namespace host
