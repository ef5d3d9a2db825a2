#pragma once
// The complementary examinations of a worker's medical examination
// (FUNCEXAMEMEDCOMPLEM): the diagnostic procedures the examination's S-2220
// lists, a detail of the examination linked on company, contract,
// examination and examination date. A new row takes the next free
// sequence of its examination (1 to 99) on every face; sequence 1 is the
// examination's default procedure, which the examination module writes and
// the grid cannot delete. A procedure is performed on or before the
// certificate's date, once a day per examination, and within its validity.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncExameMedComplem = "TnRuvDMFuncExameMedComplem";
inline constexpr const char* kLigacaoExameComplem = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOEXAMEMED;DATAEXAME";

inline constexpr const char* kMsgDataComplementarPosteriorASO =
    "A data do exame complementar deve ser igual ou inferior à data do ASO. Revise!";
inline constexpr const char* kMsgChaveComplementarRepetida = "Já existe um registro com essa chave. Revise!";
inline constexpr const char* kMsgRegistroPadraoNaoExclui = "O registro padrão não pode ser excluído!";

// Its value lists and rules are the FUNCEXAMEMEDCOMPLEM entries of
// corvane/health/schema/exames.tbl.
class TnRuvDMFuncExameMedComplem : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;

  // Sets SEQEXAME to the examination's next free sequence.
  void BuscarProximoSequencial();
  // {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOEXAMEMED", "DATAEXAME",
  // "SEQEXAME"}: the highest sequence stored for the examination (0: none).
  static std::string PegarUltimaSequenciaExame(int codigoEmpresa, int codigoFuncContr, int codigoExameMed,
                                               fw::TnData dataExame);
  // The procedure's validity on the examination's date: EnField on
  // CODIGOPROCEDIMENTOSDIAG when its DATAFINAL is earlier.
  void ValidarDataProced();

 private:
  void ChecarDataDoASO();
  void ChecarProcedimentoRepetido();
};

class TnRuvDCFuncExameMedComplem : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncExameMedComplem_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncExameMedComplem_U
