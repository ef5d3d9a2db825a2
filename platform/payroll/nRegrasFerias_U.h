#pragma once
// The vacation rules of the acquisition periods, beside the payroll rules
// (nRegrasFolha_U.h) they build on: the figures of an open period as the
// receipt's summary counts them. They read the current context's connection.
#include "nRegrasFolha_U.h"

namespace fw::folha {

// What an open acquisition period has earned so far: the twelfths, the days
// of right and the balance (right less days paid and sold), with the five
// leave counts of DiasAfastamento.
struct TnDiasPeriodoAquis {
  int avos = 0;
  TnDecimal diasDireito, diasSaldo;
  TnDiasAfastamento afastamento;
};

// How the twelfths of a contract's period are counted (7 twelfths in a year
// under the union's agreement): the agreement in force at `data` of the
// worker's union then (SINDCONVENCAO: CONTRPERAQUIS, DIASAVOFERIAS) and the
// contract type's PROPORCCALCULOFERIASDIA. Without union, agreement or
// type: by months of the period, 15 days a twelfth, not by day.
struct TnRegraAvos {
  int contrPerAquis = 1;
  int diasAvoFerias = 15;
  bool proporcionalDia = false;
};
TnRegraAvos PegarRegraAvos(int empresa, int contrato, TnData data);

// The figures of the period [inicio, fim] counted up to its end, or, with
// `ateHoje`, up to the earlier of its end and today. `diasPagos` and
// `abonoPago` are the days already paid as vacation and sold. A count end
// before the start earns nothing (the balance is then minus what was paid).
TnDiasPeriodoAquis CalcularDiasPeriodoAquisAberto(int empresa, int contrato, TnData inicio, TnData fim,
                                                  TnDecimal diasPagos, TnDecimal abonoPago, bool ateHoje);

}  // namespace fw::folha
