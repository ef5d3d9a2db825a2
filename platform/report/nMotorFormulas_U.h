#pragma once
// The formula engine of the workbooks: the formula parser package with its
// spreadsheet functions, run inside the embedded JavaScript engine. The
// parser parses each formula; its cell and range events are answered from
// the page being recalculated (a cell evaluated once per recalculation, and
// on demand when another formula needs it first; a cycle gives "#REF!");
// the functions of the repository are set into it and call their C++
// procedures. A formula's text is handed to the parser as data: it is never
// run as JavaScript. A procedure that fails gives its cell "#ERROR!" and
// the failure is logged with the cell; the other cells go on.
#include <memory>
#include <string>

#include "nPastaTrabalho_U.h"
#include "nRepositorioFuncoesPlanilha_U.h"

namespace report {

class TnMotorFormulas {
 public:
  // Loads the parser (see PastaPacotesWeb); throws std::runtime_error when
  // it cannot be found or loaded.
  explicit TnMotorFormulas(const TnRepositorioFuncoesPlanilha& repositorio = RepositorioFuncoesPlanilha());
  ~TnMotorFormulas();
  TnMotorFormulas(const TnMotorFormulas&) = delete;
  TnMotorFormulas& operator=(const TnMotorFormulas&) = delete;

  // Every formula of every page (or of one page) evaluated again.
  void Recalcular(TnControlePasta& controle);
  void RecalcularPagina(TnControlePasta& controle, int pagina);

 private:
  struct TnEstado;
  std::unique_ptr<TnEstado> estado_;
};

// The folder of the JavaScript packages (web/pacotes/node_modules): the
// environment's TAVIREL_PACOTES_WEB_DIR, else the one of this source tree.
std::string PastaPacotesWeb();

}  // namespace report
