#pragma once
// The demo database's collective notice: `tavirel db init --demo` and `db
// upgrade --demo` give Carla (contract 3) and Diego (contract 4) a worked
// notice on 01/12/2026 through the collective notice process, as a clerk
// would on its pages: two notices and batch 1 of origin 0 and state 0, not
// turned into terminations.
#include <string>
#include <string_view>

#include "platform/framework/interface/nInterlocutor_U.h"

namespace fw {
class TnContextoHost;
class TnDM;
class TnDMConexao;
class ITnWizard;
}  // namespace fw

namespace corvane {

inline constexpr const char* kContratosAvisoColetivoDemonstracao = "3;4";

// Runs the process when the company has no notice batch yet; returns what
// was done, empty when nothing. A run with errors fails the step with its
// summary.
std::string GravarAvisoPrevioColetivoDemonstracao(fw::TnDMConexao& conexao);

// ---- what the demo's collective steps share

// Whether the demo company holds a collective batch of that origin.
bool ExisteLoteColetivoDemonstracao(fw::TnDMConexao& conexao, int origem);

// A collective process of the demo company made for one step and destroyed
// with it; the clerk keeps the suggested payment date (any other question
// fails the step with its text).
class TnProcessoColetivoDemonstracao {
 public:
  explicit TnProcessoColetivoDemonstracao(std::string_view classe);
  ~TnProcessoColetivoDemonstracao();
  TnProcessoColetivoDemonstracao(const TnProcessoColetivoDemonstracao&) = delete;
  TnProcessoColetivoDemonstracao& operator=(const TnProcessoColetivoDemonstracao&) = delete;
  fw::TnDM& Processo() const { return *processo_; }

 private:
  fw::TnContextoHost& contexto_;
  fw::TnEscopoRoteiro roteiro_;
  fw::TnDM* processo_;
};

// The wizard's current page's summary; a page with a failed line fails the
// step with the summary's text.
void ExigirResumoSemFalhas(const fw::ITnWizard& wizard);

}  // namespace corvane
