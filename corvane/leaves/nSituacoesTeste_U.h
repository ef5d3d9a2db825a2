#pragma once
// The columns of a situation code the leave tests seed (Semear("SITUACAO",
// ...)) for a type or an eSocial motive the delivered codes lack: no
// stability, no standard length, the 13th salary's twelfths kept.
#include <map>
#include <string>

#include "platform/framework/values/nValor_U.h"

namespace corvane {

inline std::map<std::string, fw::TnValor> ColunasSituacaoTeste(int codigo, const char* tipo, int motivo) {
  using fw::TnValor;
  return {{"CODIGOSIT", TnValor(codigo)},       {"DESCRSIT", TnValor("Teste")},        {"TIPOSIT", TnValor(tipo)},
          {"AFASTAMENTOESOCIAL", TnValor(motivo)}, {"DIASAFASTAMENTO", TnValor(0)},     {"PERDEFERIAS", TnValor(4)},
          {"HORADIAUTIL", TnValor("0")},          {"TEMPOSERVICO", TnValor("1")},       {"AVOSUP15DIAS13", TnValor("0")},
          {"HORASMENSAL", TnValor(2)},            {"HORASHORISTA", TnValor(2)},         {"TEMPORAIS", TnValor("1")},
          {"DIMINUIREFEICAO", TnValor("0")},      {"DIMINUIVALETRANSP", TnValor("0")},  {"PAGAADTOSAL", TnValor("1")},
          {"GERAESTABIL", TnValor("0")},          {"PRORROGACONTRATOEXP", TnValor("0")}};
}

}  // namespace corvane
