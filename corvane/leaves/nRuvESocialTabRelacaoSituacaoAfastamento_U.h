#pragma once
// The eSocial leave motive (eSocial table 18) of each situation type: what a
// new situation of the type reports by default. Reached through TnSingleton.
namespace corvane {

class TRuvESocialTabRelacaoSituacaoAfastamento {
 public:
  // The motive of the type (TIPOSIT as a number: 3 for "03"); 0 for a type
  // that is no eSocial leave and for a number that is no type.
  int RetornarAfastamentoSituacao(int tipoSituacao) const;
};

}  // namespace corvane
