#pragma once
// Demo step (platform/framework/dictionary/nPassosDemo_U.h), order 61: the
// demo company's download periods, one in each status: scheduled on
// "Importação Dados eSocial", moved on as the download service moves them,
// one concluded with intervention on its own screen; and one query of the
// central download scheduled on "Agendamento de Download" when that screen
// is installed. Reads DOWNLOADXMLESOCIAL and IMPXMLCENTRALDOWNLOAD (whether
// there is one already); writes them through their processes and the
// download queue's repository.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// What it scheduled, one line each; empty when both were there.
std::string AgendarDownloadsXMLeSocialDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
