#pragma once
// The days of a work scale (ESCALADETALHE): the timetable of each calendar
// date. The payroll builds a worker's days forward from the scale's dates, so
// the first day is typed and each later one follows the last stored day.
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgEscalaDatasAnteriores2003 =
    "Sugere-se cadastrar a escala com datas anteriores a 2003.\r\n"
    "O sistema monta a escala sempre p/ frente e isso poderá gerar problemas no sistema !\r\n"
    "Continuar ?";
inline constexpr const char* kSQLEscalaDetalhe04 = "EscalaDetalhe04";  // (scale) its last stored day

// "domingo", "segunda-feira", ... as the host's calendar names the day.
std::string NomeDiaSemana(const fw::TnData& data);

class TnRuvDMEscalaDetalhe : public fw::TnDMClientDataSet {
 public:
  TnRuvDMEscalaDetalhe();
  ~TnRuvDMEscalaDetalhe() override;

  void AntesConfigurar() override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  void AdicionarDiaSemana();
  void ProporData();
  bool EscalaTemDias();
  void ConfirmarDataRecente();

  std::unique_ptr<fw::TnClientDataSet> ultimaData_;
};

class TnRuvDCEscalaDetalhe : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMEscalaDetalhe_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEscalaDetalhe_U
