#pragma once
// Writers of the EFD-Reinf series 4000 payments, on the EFD-Reinf writers'
// base, each from the rows its generator schedules (the series 4000
// statements) for the key's month and beneficiary:
// - R-4010 evtRetPF (key CODIGOESTAB, COMPETENCIA, INSCRFEDERAL of
//   ESOCIALDADOSR4010): other income paid to a person or partner of that
//   inscription (OUTRORENDIMENTOPAGO with PESSOA / SOCIO) and income paid
//   abroad (RENDIMENTOPAGORESIDEXT with PESSOAEXTERIOR);
// - R-4020 evtRetPJ (ESOCIALDADOSR4020): the fiscal entries of the legal
//   person with withholdings (LCTOFISENT with LCTOFISENTRETIDO) and other
//   income paid to it;
// - R-4040 evtBenefNId (CODIGOESTAB, COMPETENCIA of ESOCIALDADOSR4040):
//   other income paid to no identified person nor partner;
// - R-4080 evtRetRec (ESOCIALDADOSR4080): the IRRF the paying source of
//   that CNPJ withheld on the exit entries (LCTOFISSAI with LCTOFISSAIRETIDO).
// One group per nature of income, one payment per row; ideEstab is the
// key's establishment, and a month whose payments another establishment
// made is refused naming it. They register with TnRegistroEscritoresEvento
// when the library loads.
#include <string_view>

#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverR4010(const TnPedidoEvento& pedido);
TnEventoGerado EscreverR4020(const TnPedidoEvento& pedido);
TnEventoGerado EscreverR4040(const TnPedidoEvento& pedido);
TnEventoGerado EscreverR4080(const TnPedidoEvento& pedido);

// Whether two inscriptions name the same beneficiary: the same digits for
// a CPF or CNPJ (with or without mask), else (a NIF abroad) the same text.
bool MesmaInscricaoReinf(std::string_view a, std::string_view b);

// What the layouts take per event.
inline constexpr int kMaxNaturezasReinf = 100;      // idePgto / ideRend
inline constexpr int kMaxPagamentosReinf = 999;     // infoPgto / infoRec per nature
inline constexpr int kMaxNaturezasR4040 = 3;        // ideNat
inline constexpr int kMaxPagamentosR4040 = 31;      // infoPgto per nature

}  // namespace bookkeeping
