#pragma once
// The dates to disregard of a vacation schedule row (PROGFERIASDIASDESCON):
// dates inside the planned vacation that do not count as vacation days,
// each pushing its end one day further. The web client edits them as a grid
// detail of the schedule (TnRuvDMProgFerias); the right is the schedule's.
// A date is accepted only inside the row's days of rest.
#include <array>
#include <string>

#include "corvane/frame/nFieldMapper_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kCaptionDiasDesconsiderarProgramado = "Dias a Desconsiderar Programado";
inline constexpr const char* kLegendaDataDesconsiderarProg = "Data Desconsiderar";
inline constexpr const char* kChaveProgFeriasDiasDescon =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;INICPROGFERIAS;DATA;SEQRECIBOFERIAS";
inline constexpr const char* kIndiceProgFeriasDiasDescon =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;INICPROGFERIAS;DATA;SEQRECIBOFERIAS";
// The "\n" of this message is the two characters backslash and n, shown as
// they stand.
inline constexpr const char* kMsgDataDesconsiderarForaFerias =
    "Data a Desconsiderar %0:s\\n Fora do Período de Férias!";
// The schedule row a date belongs to.
inline constexpr const char* kSQLProgFeriasDaDataDesconsiderar =
    "SELECT CONCESSAOABONO, DIASFERIAS, DIASABONO FROM PROGFERIAS WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND "
    "CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND DATAINICIAL = :PDATAINICIAL AND INICPROGFERIAS = :PINICPROGFERIAS AND "
    "SEQRECIBOFERIAS = :SEQRECIBOFERIAS";

// The fields of a schedule row the date check reads (PegarMapa<TMapProgFerias>).
struct TMapProgFerias {
  fw::TnField* CONCESSAOABONO = nullptr;
  fw::TnField* DIASFERIAS = nullptr;
  fw::TnField* DIASABONO = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TMapProgFerias, CONCESSAOABONO), FW_CAMPO_MAPA(TMapProgFerias, DIASFERIAS),
                      FW_CAMPO_MAPA(TMapProgFerias, DIASABONO)};
  }
};

// "Data a Desconsiderar 25/12/2025\n Fora do Período de Férias!"
std::string MensagemDataDesconsiderarForaFerias(fw::TnData data);

// Raises the message above (a plain error) unless `data` lies in the days
// of rest of the schedule row that `mapa` reads (CalcularDataIniFinalFerias
// of its grant, `inicio`, its rest and abono days; both ends included).
// Fields of the map left unbound or empty count 0.
void ChecarDataDesconsiderarProgFerias(const TMapProgFerias& mapa, fw::TnData inicio, fw::TnData data);

class TnRuvDMProgFeriasDiasDescon : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveProgFeriasDiasDescon; }
  int PegarTipoObjeto() const override { return 1; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;

 private:
  // The schedule row of the date: the master's row while this module is its
  // detail on that row (it may not be saved yet), else the stored one.
  fw::TnClientDataSet* ProgFeriasDaData(const fw::TnClientDataSet& ds);
  // The stored schedule row read for one check (freed after it).
  std::unique_ptr<fw::TnClientDataSet> FCurProgFerias;
};

}  // namespace corvane

namespace nRuvDMProgFeriasDiasDescon_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProgFeriasDiasDescon_U
