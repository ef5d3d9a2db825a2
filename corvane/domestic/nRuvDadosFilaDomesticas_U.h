#pragma once
// The document a request to the domestic queue carries: the payroll of the
// selected control rows of one employer and competence, with the closing
// flag and, for a closing, the document portal's delivery data. Compact
// JSON, members in this order, every solidus plain:
//
//   {"finalizarFolha":true,"mesCompetencia":3,"anoCompetencia":2025,
//    "trabalhador":[{"nome":..,"dataPagamento":"2025-04-05","vencimentos":[{"valor":1500,"codigoRubrica":"eSocial9001"}],"descontos":[]}],
//    "kiv":{"url":..,"token":..,"categoryId":..,"titulo":"","observacao":"","nomeInterno":""}}
//
// "finalizarFolha" is true once any selected row is "1299"; "kiv" is there
// only then. The workers are read from the staged pay items of each
// selected row of a contract above 0. A pay item without a domestic rubric
// raises EnRubricaDomesticaAusente (nRuvModelFilaDomesticas_U.h) naming the
// worker and the pay item: the request is not to be sent.
#include <string>
#include <string_view>
#include <vector>

#include "nRuvCursoresDomesticas_U.h"

namespace corvane {

// The document portal's delivery data.
class TInfoKiv {
 public:
  // OPCAOSISTEMA.VANTAURL, empty when null.
  static std::string GetUrlKiv();
  // USUARIO.VANTAAUTH of user 0 deciphered by the local vault; empty when null.
  static std::string GetTokenKiv();
  // CFGESOCIALDOM.TIPOENVIOVANTA of the active company (gCodigoEmpresaAtiva).
  static std::string GetCategoryId();
};

class TnRuvDadosFilaDomesticas {
 public:
  static std::string GetDados(const std::vector<TTrabalhadorDomesticaSelecionado>& AListaSelecionados);
  // Every "\/" the serializer wrote becomes "/".
  static std::string LimparJson(std::string_view ATexto);
};

}  // namespace corvane
