#pragma once
// The configuration of one run of the EFD-Reinf periodic events: the company
// (or processing group), the competence, how the transactions are recorded
// and the panel's filters, as inclusion lists of codes. A value record: the
// process fills it and every generator keeps its own copy. It also answers
// the first and the last instant of the competence's month, the range the
// source statements read.
#include <cstdint>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// TipoEnvio: 1 scheduled ("Agendadas"), 2 on demand ("Sob Demanda").
inline constexpr std::uint8_t kTipoEnvioReinfAgendadas = 1;
inline constexpr std::uint8_t kTipoEnvioReinfSobDemanda = 2;

struct TnConfEventosPeriodicos {
  int CodigoEmpresa = 0;
  std::string CodigoEstab;          // establishments; empty: every one
  int CodigoGrupoProcFisCtb = 0;    // 0: one company
  fw::TnData Competencia;           // the first day of the month; zero: none
  std::uint8_t TipoEnvio = kTipoEnvioReinfSobDemanda;
  std::string CodigoPessoa;         // persons (beneficiaries, rural producers)
  std::string OutraEmpresa;         // other companies (CODIGOOUTEMP)
  std::string BeneficiarioExterior; // beneficiaries abroad (CODIGOPESSOAEXTERIOR)
  std::string SocioBeneficiario;    // partners (CODIGOSOCIO)
  std::string NodeEmpresa;          // "NodeEmp" + company: the company's node in the message tree
  std::string BeneficiarioTerceiro; // third parties (CODIGOTERC) whose CPF is the beneficiary's

  // 00:00:00.000 of the competence's first day and 23:59:59.999 of its last.
  fw::TnDataHora CompetenciaInicial() const;
  fw::TnDataHora CompetenciaFinal() const;
};

}  // namespace bookkeeping
