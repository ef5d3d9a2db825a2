#pragma once
// Work scales (ESCALA): a worker's working arrangement, its shift, monthly
// and weekly load, holiday table and the rotation regime of the PPP. Loads
// are minutes. The weekly load is the monthly one over five weeks (the
// CARGAHORARIA expression function); the daily load is the monthly one over
// thirty days: shown rounded to the minute, stored unrounded with the row.
#include <cstdint>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgFalhaCargaDiaria = "Falha ao gravar carga horária diária! Erro: ";
inline constexpr int kTipoSelecaoEscala = 7;

// The daily load in minutes shown for a monthly load: a thirtieth, rounded to
// the nearest minute, ties to the even minute (13215 -> 440).
std::int64_t CargaDiariaArredondada(std::int64_t cargaMensal);
// The daily load stored: a thirtieth, unrounded (13215 -> 440.5).
double CargaDiariaExata(std::int64_t cargaMensal);
// Minutes as the registries show a quantity of hours: "007:20", or in
// centesimal hours "007,33".
std::string TextoMinutosEmHoras(std::int64_t minutos, bool centesimal);

class TnRuvDMEscala : public fw::TnDMClientDataSet {
 public:
  void AntesConfigurar() override;
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // What the host's screens read of this registry: {"HoraCent": gHoraCent}.
  std::string PegarJsonConfigExtra() const;

 private:
  void GravarCargaDiaria(const fw::TnDelta& delta);
};

// Code, description, shift, loads and remark, also by description.
class TnRuvDCEscala : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMEscala_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEscala_U
