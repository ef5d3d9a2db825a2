#pragma once
// Writers of the employer's table events, layout S-1.3: S-1000 (employer
// information, from the head office ESTAB 1, the company's eSocial
// configuration in force (PegarCFGEmpresa) and CFGEMPRESARUV) and S-1005
// (establishments, key CODIGOESTAB). They register with
// TnRegistroEscritoresEvento when the library loads.
#include <string>

#include "nControleXMLeSocial_U.h"

namespace fw {

TnEventoGerado EscreverS1000(const TnPedidoEvento& pedido);
TnEventoGerado EscreverS1005(const TnPedidoEvento& pedido);

// The eSocial code of an inscription kind kept in ESTAB.TIPOINSCR (1 CPF,
// 2 CNPJ, 3 CNO/CEI): 2, 1 and 4; 0 for an unknown one.
int TipoInscricaoESocial(int tipoInscricaoSuite);
// The employer's nrInsc: the CNPJ's 8-digit root, or the 11-digit CPF.
std::string InscricaoEmpregador(int tipoInscricaoESocial, const std::string& inscricaoFederal);

}  // namespace fw
