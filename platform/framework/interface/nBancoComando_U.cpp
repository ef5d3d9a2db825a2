#include "nBancoComando_U.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "nLinhaComando_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPreparoContexto_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

std::string BancoPadrao() {
  if (const char* banco = std::getenv("TAVIREL_DATABASE"); banco && *banco) return banco;
  const fs::path arquivo = fs::current_path() / "data" / "tavirel.fdb";
  fs::create_directories(arquivo.parent_path());
  return arquivo.string();
}

}  // namespace

std::string BancoDoComando(const TnArgumentos& argumentos) {
  std::string banco = argumentos.Valor(kOpcaoBanco);
  if (banco.empty()) banco = BancoPadrao();
  if (TnDMConexao::TipoConDoBanco(banco) == 0) banco = fs::absolute(banco).string();
  return banco;
}

void ExigirBanco(const std::string& banco) {
  if (!TnDMConexao::BancoExiste(banco))
    throw std::runtime_error("O banco de dados não existe: " + TnDMConexao::MascararBanco(banco) +
                             " (crie-o com tavirel db init)");
}

TnDMConexao& AbrirBancoExistente(const TnArgumentos& argumentos, TnContextoHost& contexto) {
  const std::string banco = BancoDoComando(argumentos);
  ExigirBanco(banco);
  contexto.DefinirConexao(TnDMConexao::Conectar(banco));
  PrepararContextoConectado(contexto);
  return contexto.Conexao();
}

}  // namespace fw
