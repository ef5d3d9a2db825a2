#pragma once
// The tax workplaces (lotações tributárias) a company uses (LOTACAOEMPRESA),
// from a date and with the status of the company history; the code relative
// to the head office is typed only by a company that uses such codes.
#include <string>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMLOTACAOEMPRESA : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

class TnRuvDCLOTACAOEMPRESA : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMLOTACAOEMPRESA_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLOTACAOEMPRESA_U
