#include "nComandosBanco_U.h"

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "platform/bookkeeping/nAssinadorCertificado_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/nDemoCalculo_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "nLinhaComando_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/dictionary/nVerificacaoEntradas_U.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSender = "db";

std::string BancoPadrao() {
  if (const char* banco = std::getenv("TAVIREL_DATABASE"); banco && *banco) return banco;
  const fs::path arquivo = fs::current_path() / "data" / "tavirel.fdb";
  fs::create_directories(arquivo.parent_path());
  return arquivo.string();
}

void ExigirBanco(const std::string& banco);

}  // namespace

fw::TnDMConexao& AbrirBancoExistente(const TnArgumentos& argumentos, fw::TnContextoHost& contexto) {
  const std::string banco = BancoDoComando(argumentos);
  ExigirBanco(banco);
  contexto.DefinirConexao(fw::TnDMConexao::Conectar(banco));
  PrepararContextoConectado(contexto);
  return contexto.Conexao();
}

void PrepararContextoConectado(fw::TnContextoHost& contexto) {
  fw::InstalarCamadaESocialReal(contexto);
  fw::InstalarAssinadorCertificado(contexto);
}

namespace {

void ExigirBanco(const std::string& banco) {
  if (!fw::TnDMConexao::BancoExiste(banco))
    throw std::runtime_error("O banco de dados não existe: " + fw::TnDMConexao::MascararBanco(banco) +
                             " (crie-o com tavirel db init)");
}

fw::TnDMConexao& Conectar(fw::TnContextoHost& contexto, const std::string& banco) {
  contexto.DefinirConexao(fw::TnDMConexao::Conectar(banco));
  fw::Logar(kSender, "Conectado a " + fw::TnDMConexao::MascararBanco(banco));
  return contexto.Conexao();
}

int AtualizarEsquema(TnExecucao& execucao, const std::string& banco) {
  fw::TnOpcoesEsquema opcoes;
  opcoes.demo = execucao.argumentos.Tem("--demo");
  const fw::TnRelatorioEsquema relatorio =
      fw::CriarOuAtualizarEsquema(Conectar(execucao.contexto, banco), opcoes);
  execucao.saida << relatorio.Resumo() << '\n';
  // The demo company's period is calculated once, so its screens have results.
  if (opcoes.demo)
    if (const std::string calculo = fw::folha::CalcularPeriodoDemonstracao(execucao.contexto.Conexao());
        !calculo.empty())
      execucao.saida << calculo << '\n';
  return 0;
}

int ComandoDbInit(TnExecucao& execucao) {
  const std::string banco = BancoDoComando(execucao.argumentos);
  if (!fw::TnDMConexao::BancoExiste(banco)) {
    fw::TnDMConexao::CriarBanco(banco);
    execucao.saida << "Banco de dados criado: " << fw::TnDMConexao::MascararBanco(banco) << '\n';
  }
  return AtualizarEsquema(execucao, banco);
}

int ComandoDbUpgrade(TnExecucao& execucao) {
  const std::string banco = BancoDoComando(execucao.argumentos);
  ExigirBanco(banco);
  return AtualizarEsquema(execucao, banco);
}

// The entries first: they need no database, and the libraries that
// register their classes are loaded by now. Exits 1 when an entry is
// unsound or the database lacks or differs from a declaration, so that
// scripts can tell.
int ComandoDbCheck(TnExecucao& execucao) {
  const auto problemas = fw::VerificarEntradas(*fw::TnDicionario::Instancia(),
                                               {.bibliotecasCarregadas = execucao.plugins != nullptr});
  for (const fw::TnProblemaEntrada& p : problemas) execucao.saida << p.Texto() << '\n';
  const std::string banco = BancoDoComando(execucao.argumentos);
  ExigirBanco(banco);
  const auto diferencas = fw::CompararEsquema(Conectar(execucao.contexto, banco));
  execucao.saida << fw::DescreverDiferencas(diferencas) << '\n';
  return diferencas.empty() && problemas.empty() ? 0 : 1;
}

// The table inventory: every declared table, its owner folder and its
// column count, in name order. Needs no database.
int ComandoDbTables(TnExecucao& execucao) {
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

const TnOpcao kDemo{.nome = "--demo", .descricao = "Grava também a empresa de demonstração"};

}  // namespace

std::string BancoDoComando(const TnArgumentos& argumentos) {
  std::string banco = argumentos.Valor(kOpcaoBanco);
  if (banco.empty()) banco = BancoPadrao();
  if (fw::TnDMConexao::TipoConDoBanco(banco) == 0) banco = fs::absolute(banco).string();
  return banco;
}

void AdicionarComandosBanco(TnTabelaComandos& tabela) {
  tabela.Adicionar({.caminho = {"db", "init"},
                    .resumo = "Cria o banco de dados quando falta e cria ou atualiza o esquema",
                    .opcoesComuns = {kOpcaoBanco},
                    .opcoes = {kDemo},
                    .carregaPlugins = true,
                    .executar = ComandoDbInit});
  tabela.Adicionar({.caminho = {"db", "upgrade"},
                    .resumo = "Atualiza o esquema de um banco de dados existente sem perder dados",
                    .opcoesComuns = {kOpcaoBanco},
                    .opcoes = {kDemo},
                    .carregaPlugins = true,
                    .executar = ComandoDbUpgrade});
  tabela.Adicionar({.caminho = {"db", "check"},
                    .resumo = "Lista o que o banco de dados não tem ou tem diferente do declarado",
                    .opcoesComuns = {kOpcaoBanco},
                    .carregaPlugins = true,
                    .executar = ComandoDbCheck});
  tabela.Adicionar({.caminho = {"db", "tables"},
                    .resumo = "Lista as tabelas declaradas, com a pasta dona e o número de colunas",
                    .carregaPlugins = true,
                    .executar = ComandoDbTables});
}

}  // namespace host
