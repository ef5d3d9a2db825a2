#pragma once
// The job-stability history of a contract (FUNCESTABIL): the periods in which
// the worker may not be dismissed without cause (pregnancy, a work accident,
// the workers' committee), each with its stability kind, end and motive.
// Leaves write the periods they give rise to (DATAAFAST and SEQAFAST name the
// leave); the vacation side appends periods through this module without a
// screen (AcrescentarPeriodoEstabilidade). A contract's periods never
// overlap.
#include <string>

#include "nRuvDMCDSDataInicial_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncEstabil = "TnRuvDMFuncEstabil";
// (company, contract, leave start, leave sequence) the stability row a leave gave.
inline constexpr const char* kSQLFuncEstabilDel2 = "FuncEstabilDel2";
inline constexpr const char* kClasseConsultaFuncEstabil = "TnRuvDCFuncEstabil";

inline constexpr const char* kMsgEstabilidadeInvalida = "Código da Estabilidade Inválido!";

class TnRuvDMFuncEstabil : public TnRuvDMCDSDataInicial {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetBeforePost() override;

 private:
  void ChecarCodigos() const;
  void ChecarPeriodo() const;
  void ChecarSobreposicao() const;
};

// The lookup twin, with the worker's name.
class TnRuvDCFuncEstabil : public TnRuvDCCDSDataInicial {
 public:
  void ConfigurarTabela() override;
};

// A period a writer without a screen appends (the vacation side): the end is
// the start plus `dias` minus one.
struct TnPeriodoEstabilidade {
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  fw::TnData inicio;
  int codigoEstabil = 0;
  int dias = 0;
  int codigoMotivo = 0;
};

// Appends the period through a stability module of its own, made without a
// form and outside the open instances (freed here): the row is typed as the
// module's fields take it (ORIGEMDADO 2, the signed-in user, now), posted
// through the module's checks and saved; a failure goes on with the
// module's message and nothing is saved. False, with nothing changed, when
// the contract already has a period starting on that date.
bool AcrescentarPeriodoEstabilidade(const TnPeriodoEstabilidade& periodo);

}  // namespace corvane

namespace nRuvDMFuncEstabil_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncEstabil_U
