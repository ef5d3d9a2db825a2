#pragma once
// The company's test certificate (made at run time, see
// nCertificadoArquivoTeste_U.h) and sample events to sign. Header-only: the
// tests of the layer, of the host commands and the benchmark share it.
#include <string>

#include "platform/framework/testsupport/nCertificadoArquivoTeste_U.h"

namespace bookkeeping::teste {

// A schema-valid S-1000 (employer information) awaiting its signature; the
// sequence goes into the last five digits of its Id.
inline std::string IdAmostraS1000(int sequencia = 1) {
  std::string seq = std::to_string(sequencia);
  return "ID1123456780001992025010112000" + std::string(6 - seq.size(), '0') + seq;
}
inline std::string AmostraS1000(int sequencia = 1) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\">"
         "<evtInfoEmpregador Id=\"" + IdAmostraS1000(sequencia) + "\">"
         "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>tavirel 0.1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<infoEmpregador><inclusao><idePeriodo><iniValid>2025-01</iniValid></idePeriodo>"
         "<infoCadastro><classTrib>99</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
         "<indDesFolha>0</indDesFolha><indOptRegEletron>1</indOptRegEletron>"
         "<indTribFolhaPisPasep>S</indTribFolhaPisPasep></infoCadastro></inclusao></infoEmpregador>"
         "</evtInfoEmpregador></eSocial>";
}

}  // namespace bookkeeping::teste
