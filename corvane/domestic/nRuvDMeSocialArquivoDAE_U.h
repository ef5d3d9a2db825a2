#pragma once
// The domestic collection documents (DAE) of the eSocial per calculation
// period (ESOCIALARQUIVODAE), each tied to its eSocial transaction. The
// registry only shows and edits the rows: nothing in this system downloads
// the documents.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMeSocialArquivoDAE : public fw::TnDMClientDataSet {};

}  // namespace corvane

namespace nRuvDMeSocialArquivoDAE_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialArquivoDAE_U
