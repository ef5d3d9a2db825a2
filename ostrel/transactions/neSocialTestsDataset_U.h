#pragma once
// The self-test of the eSocial events' statements: every event of the
// catalogue made for the active company, each registry's statement and each
// event's standard and exclusion statements run with test values, every
// failure logged with its name. Each statement runs in a transaction of its
// own on a separate connection that is rolled back, so the self-test changes
// nothing even on a real database.
#include <memory>
#include <string>
#include <vector>

#include "platform/bookkeeping/nEventoESocial_U.h"
#include "platform/framework/modules/nUtilitarios_U.h"

namespace fw {
class TnDMConexao;
class TnParametros;
}  // namespace fw

namespace ostrel {

class TeSocialTestsDataset {
 public:
  void ExecutarTodosDatasetseSocial();
  // The log: every line ends with CR LF.
  const std::string& Retornos() const { return retornos_; }

  // The test value of each of the statement's parameters on the engine.
  static fw::TnParametros ValoresDeTeste(std::string_view sql, int tipoCon);

 private:
  void Log(const std::string& linha) { retornos_ += linha + "\r\n"; }
  void Executar(fw::TnDMConexao& conexao, const std::string& sql);
  void TestarRegistro(fw::TnDMConexao& conexao, const bookkeeping::TnRegistroArvore& registro, const std::string& recuo,
                      bool raiz);

  std::vector<std::unique_ptr<bookkeeping::TnEventoESocial>> listaEventos_;
  std::vector<std::unique_ptr<bookkeeping::TnArquivoEventoESocial>> listaArquivos_;
  std::string retornos_;
  // Listed among the context's utilities while it lives.
  fw::TnRegistroUtilitario registro_{this};
};

}  // namespace ostrel
