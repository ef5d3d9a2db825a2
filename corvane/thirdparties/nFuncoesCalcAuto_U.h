#pragma once
// The field-expression functions of the automated-run settings pages
// (EXTERNO("NAME", [...]) in the CFGCALCAUTO* entries of schema/calcauto.tbl):
//   HABILITARDCTFWEB(events)  whether S-1299 (1299) is among the ticked
//       eSocial events of the calculation step
//   PEGARTIPOENVIOVANTA(...)  the document portal's send types of the
//       context's run settings, ";"-joined; empty without a portal
namespace corvane {

void RegistrarFuncoesCalcAuto();
void DesregistrarFuncoesCalcAuto();

}  // namespace corvane
