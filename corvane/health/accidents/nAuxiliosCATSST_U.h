#pragma once
// What helps a person fill a work-accident communication (FUNCCATSST),
// beside its checks: the copy of the accident's initial CAT into a reopening
// or a death communication (the columns a reopening keeps its own are
// never copied: the key's sequence and type, the certificate's, and the
// last day worked of a reopening under the simplified layout of technical
// note 06/2022), and the address of the place of the accident (place 1 the
// establishment of the contract's latest workplace row, place 3 the other
// company's registry, any other place none). The screen applies them to its
// row; the web client reads the same answers as JSON. Reads FUNCCATSST,
// FUNCLOCAL, ESTAB and OUTRAEMPRESA.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nRegrasCATSST_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {

// The columns a reopening (type 2) or death communication (type 3) does not
// take from the initial CAT.
std::vector<std::string> ColunasExcluidasReabertura(int tipoCat, bool leiauteNT062022);

// The accident's initial CAT (sequence 1), every column; empty when none.
std::unique_ptr<fw::TnClientDataSet> LerCATInicial(const TnAcidenteCAT& acidente);

// Copies every column of the initial row that is not excluded and not null
// into the row's columns that are null; answers how many it filled.
int CopiarCATInicial(fw::TnClientDataSet& destino, const fw::TnClientDataSet& inicial,
                     const std::vector<std::string>& excluidas);

// The address of the place, in the CAT's columns: CODIGOTIPOLOGRAD,
// ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, SIGLAESTADO, CODIGOMUNIC, CEP, each
// null where the source has none; none for a place with no source, and all
// null when the source row is missing.
struct TnEnderecoCAT {
  fw::TnValor tipoLograd, endereco, numero, complemento, bairro, estado, municipio, cep;
};
std::optional<TnEnderecoCAT> EnderecoDoLocal(int local, int empresa, int contrato, int outraEmpresa);

// Overwrites the row's address with it (the street type only when above 0;
// the number from its text; empty texts and municipality 0 without a row).
void AplicarEnderecoCAT(fw::TnClientDataSet& ds, const TnEnderecoCAT& endereco);

// {"CodigoTipoLograd", "Endereco", "Numero", "Complemento", "Bairro",
// "SiglaEstado", "CodigoMunic", "Cep"} of the place; {} for a place with no
// source.
std::string EnderecoJSON(int local, int empresa, int contrato, int outraEmpresa);
// One member per column of the accident's initial row, by the column's name
// in upper case; every member null without one.
std::string DadosOriginaisJSON(const TnAcidenteCAT& acidente);

}  // namespace corvane
