#pragma once
// What the complete registration and the admission share when they write a
// new worker's person and contract rows directly: the insert under a code
// another user may take meanwhile (only a taken code is tried again, each run
// under a savepoint so that a refused insert leaves the transaction usable),
// the next free contract code of a company, and the SEFIP entry of a new
// registration.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace corvane {

// A taken code is tried again with the next free one this many times.
inline constexpr int kTentativasCodigoTrabalhador = 10;
inline constexpr const char* kConteudoSefipCadastroNovo = "Cadastro Novo";

// Runs the insert; on a taken code waits `pausa`, binds `proximo()` into
// `parametroCodigo`, tells `aoTrocar` and runs it again, up to
// kTentativasCodigoTrabalhador times, then throws `mensagem`. Any other error
// reaches the caller at once, the transaction usable.
void InserirTrabalhadorComCodigoLivre(const std::string& sql, fw::TnParametros& p, std::string_view parametroCodigo,
                                      const std::function<std::int64_t()>& proximo,
                                      const std::function<void(std::int64_t)>& aoTrocar, const char* mensagem,
                                      std::chrono::milliseconds pausa);
// The company's next free contract code.
std::int64_t ProximoCodigoContratoTrabalhador(int codigoEmpresa);
// The SEFIP alteration "Cadastro Novo" of a new contract, dated the first
// day of the current month.
void RegistrarCadastroNovoSefip(int codigoEmpresa, int codigoFuncContr);

// An instance of the person or contract registry made, with the suffix
// "INS", for one direct write, freed however it ends: the row is read with
// AbrirComSQL, edited and saved with the registry's own rules.
class TnRegistroINS {
 public:
  explicit TnRegistroINS(std::string_view classe);
  ~TnRegistroINS();
  TnRegistroINS(const TnRegistroINS&) = delete;
  TnRegistroINS& operator=(const TnRegistroINS&) = delete;
  fw::TnDMClientDataSet& DM() { return dm_; }

 private:
  fw::TnInstanciasDM& instancias_;
  fw::TnDMClientDataSet& dm_;
};

}  // namespace corvane
