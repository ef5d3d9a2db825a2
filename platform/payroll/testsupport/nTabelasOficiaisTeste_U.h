#pragma once
// For tests: the official INSS and IRRF monthly tables of 2024 to 2026 as
// the calculation takes them (the figures the official rows deliver).
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include <vector>

#include "platform/payroll/legal/nImpostosFolha_U.h"

namespace payroll::teste {

// INSS from 01/2024 (Portaria MPS/MF 2/2024), 01/2025 (6/2025) or 01/2026
// (the 2025 limits raised by 3.90%, the minimum wage of 1,621.00).
inline payroll::TnTabelaINSS TabelaINSSOficial(int ano) {
  const auto d = [](const char* t) { return fw::TnDecimal::DeTexto(t); };
  if (ano == 2026)
    return {fw::TnData::DeAnoMesDia(2026, 1, 1),
            {{d("0"), d("1621.00"), d("7.5"), {}},
             {d("1621.01"), d("2902.84"), d("9"), {}},
             {d("2902.85"), d("4354.27"), d("12"), {}},
             {d("4354.28"), d("8475.55"), d("14"), {}}}};
  if (ano == 2024)
    return {fw::TnData::DeAnoMesDia(2024, 1, 1),
            {{d("0"), d("1412.00"), d("7.5"), {}},
             {d("1412.01"), d("2666.68"), d("9"), {}},
             {d("2666.69"), d("4000.03"), d("12"), {}},
             {d("4000.04"), d("7786.02"), d("14"), {}}}};
  return {fw::TnData::DeAnoMesDia(2025, 1, 1),
          {{d("0"), d("1518.00"), d("7.5"), {}},
           {d("1518.01"), d("2793.88"), d("9"), {}},
           {d("2793.89"), d("4190.83"), d("12"), {}},
           {d("4190.84"), d("8157.41"), d("14"), {}}}};
}

// IRRF from 02/2024 or from 05/2025 (also in force in 2026, with the reduction).
inline payroll::TnTabelaIRRF TabelaIRRFOficial(int ano) {
  const auto d = [](const char* t) { return fw::TnDecimal::DeTexto(t); };
  if (ano == 2024)
    return {fw::TnData::DeAnoMesDia(2024, 2, 1),
            {{d("0"), d("2259.20"), d("0"), d("0")},
             {d("2259.21"), d("2826.65"), d("7.5"), d("169.44")},
             {d("2826.66"), d("3751.05"), d("15"), d("381.44")},
             {d("3751.06"), d("4664.68"), d("22.5"), d("662.77")},
             {d("4664.69"), d("999999999.99"), d("27.5"), d("896.00")}},
            d("189.59"),
            d("564.80"),
            d("10.00"),
            d("0")};
  return {fw::TnData::DeAnoMesDia(2025, 5, 1),
          {{d("0"), d("2428.80"), d("0"), d("0")},
           {d("2428.81"), d("2826.65"), d("7.5"), d("182.16")},
           {d("2826.66"), d("3751.05"), d("15"), d("394.16")},
           {d("3751.06"), d("4664.68"), d("22.5"), d("675.49")},
           {d("4664.69"), d("999999999.99"), d("27.5"), d("908.73")}},
          d("189.59"),
          d("607.20"),
          d("10.00"),
          d("0")};
}

// The monthly reduction of the IRRF from 01/2026 (Lei 15.270/2025).
inline std::vector<payroll::TnFaixaReducaoIRRF> ReducaoIRRFOficial2026() {
  const auto d = [](const char* t) { return fw::TnDecimal::DeTexto(t); };
  return {{d("0"), d("5000.00"), d("312.89"), d("0")}, {d("5000.01"), d("7350.00"), d("978.62"), d("0.133145")}};
}

}  // namespace payroll::teste
