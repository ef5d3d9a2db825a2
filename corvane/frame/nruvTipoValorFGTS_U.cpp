#include "nruvTipoValorFGTS_U.h"

namespace corvane {

std::vector<std::int32_t> TnruvTipoValorFGTSEnum::ListaValores() {
  return {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
}

std::vector<std::string> TnruvTipoValorFGTSEnum::ListaNomes() {
  // The descriptions as the returns' screens show them (25 ends in a blank).
  return {
          "11 - FGTS mensal",
          "12 - FGTS 13° salário",
          "13 - FGTS (período anterior) mensal",
          "14 - FGTS (período anterior) 13º salário",
          "15 - FGTS mensal - Aprendiz/Contrato Verde e Amarelo",
          "16 - FGTS 13° salário - Aprendiz/Contrato Verde e Amarelo",
          "17 - FGTS (período anterior) mensal - Aprendiz/Contrato Verde e Amarelo",
          "18 - FGTS (período anterior) 13º salário - Aprendiz/Contrato Verde e Amarelo",
          "21 - FGTS mês da rescisão",
          "22 - FGTS 13° salário rescisório",
          "23 - FGTS aviso prévio indenizado",
          "24 - FGTS (período anterior) mês da rescisão",
          "25 - FGTS (período anterior) 13º salário rescisório ",
          "26 - FGTS (período anterior) aviso prévio indenizado",
          "27 - FGTS mês da rescisão - Aprendiz/Contrato Verde e Amarelo",
          "28 - FGTS 13° salário rescisório - Aprendiz/Contrato Verde e Amarelo",
          "29 - FGTS aviso prévio indenizado - Aprendiz/Contrato Verde e Amarelo",
          "30 - FGTS (período anterior) mês da rescisão - Aprendiz/Contrato Verde e Amarelo",
          "31 - FGTS (período anterior) 13° salário rescisório - Aprendiz/Contrato Verde e Amarelo",
          "32 - FGTS (período anterior) aviso prévio indenizado - Aprendiz/Contrato Verde e Amarelo",
          "41 - FGTS mensal - Indenização compensatória do empregado doméstico",
          "42 - FGTS 13° salário - Indenização compensatória do empregado doméstico",
          "43 - FGTS (período anterior) mensal - Indenização compensatória do empregado doméstico",
          "44 - FGTS (período anterior) 13º salário - Indenização compensatória do empregado doméstico",
          "45 - FGTS mês da rescisão - Indenização compensatória do empregado doméstico",
          "46 - FGTS 13° salário rescisório - Indenização compensatória do empregado doméstico",
          "47 - FGTS aviso prévio indenizado - Indenização compensatória do empregado doméstico",
          "48 - FGTS (período anterior) mês da rescisão - Indenização compensatória do empregado doméstico",
          "49 - FGTS (período anterior) 13º salário rescisório - Indenização compensatória do empregado doméstico",
          "50 - FGTS (período anterior) aviso prévio indenizado - Indenização compensatória do empregado doméstico",
  };
}

}  // namespace corvane
