#pragma once
// The days an intermittent worker worked for a receipt (DIATRABINTERMITENTE,
// one row per receipt, with DIATRABINTERMITENTEDET, one row per day and its
// minutes worked). The receipt (RECIBOINTERMITENTE) of the company,
// contract, convocation and competence must exist, of any calculation type
// and sequence; each day lies within the convocation's period
// (payroll::PegarDatasConvocacao) and holds at most 23:59 of work. The hours
// show from the layout S-1.3 on and are required for a company whose tax
// classification is 22.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseDiaTrabIntermitente = "TnRuvDMDiaTrabIntermitente";
inline constexpr const char* kClasseDiaTrabIntermitenteDet = "TnRuvDMDiaTrabIntermitenteDet";
inline constexpr const char* kMsgReciboIntermitenteNaoLocalizado = "Recibo de intermitente não localizado.";
// %s: the day, short date.
inline constexpr const char* kMsgDiaForaDaConvocacao =
    "Dia trabalhado: %s não pertence ao período de convocação. Revise!";
inline constexpr const char* kMsgHorasAlemDoDia = "As horas trabalhadas no dia não podem passar de 23:59.";
inline constexpr int kMinutosMaximosDia = 23 * 60 + 59;

// The receipt key's fields; its labels and lookups are the DIATRABINTERMITENTE
// entries of schema/intermitente.tbl.
class TnRuvDMDiaTrabIntermitente : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
};

class TnRuvDMDiaTrabIntermitenteDet : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void AntesConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
};

class TnRuvDCDiaTrabIntermitente : public fw::TnDMConsulta {};
class TnRuvDCDiaTrabIntermitenteDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMDiaTrabIntermitente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDiaTrabIntermitente_U
