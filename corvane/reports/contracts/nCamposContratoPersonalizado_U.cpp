#include "nCamposContratoPersonalizado_U.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/framework/values/nTexto_U.h"

namespace corvane {

namespace {

// clang-format off
constexpr std::array<TnCampoContrato, 216> kCampos{{
    {"Empresa\\Razão Social", TnOrigemCampoContrato::RuvEmp, "122", "Código Empresa"},
    {"Empresa\\Razão Social", TnOrigemCampoContrato::RuvEmp, "123", "Nome"},
    {"Empresa\\Razão Social", TnOrigemCampoContrato::RuvEmp, "124", "Nome Maiúsculo"},
    {"Empresa\\Razão Social", TnOrigemCampoContrato::RuvEmp, "125", "Nome Fantasia"},
    {"Empresa\\Razão Social", TnOrigemCampoContrato::RuvEmp, "126", "Nome Fantasia Maiúsculo"},
    {"Empresa\\Endereço", TnOrigemCampoContrato::RuvEmp, "127", "Logradouro Endereço"},
    {"Empresa\\Endereço", TnOrigemCampoContrato::RuvEmp, "128", "Endereço"},
    {"Empresa\\Endereço", TnOrigemCampoContrato::RuvEmp, "129", "Número Endereço"},
    {"Empresa\\Endereço", TnOrigemCampoContrato::RuvEmp, "130", "Complemento Endereço"},
    {"Empresa\\Endereço", TnOrigemCampoContrato::RuvEmp, "131", "Bairro"},
    {"Empresa\\Endereço", TnOrigemCampoContrato::RuvEmp, "132", "Estado"},
    {"Empresa\\Endereço", TnOrigemCampoContrato::RuvEmp, "133", "Nome do Município"},
    {"Empresa\\Endereço", TnOrigemCampoContrato::RuvEmp, "134", "Cep"},
    {"Empresa\\Endereço", TnOrigemCampoContrato::RuvEmp, "135", "DDD Telefone"},
    {"Empresa\\Endereço", TnOrigemCampoContrato::RuvEmp, "136", "E-mail"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "137", "Tipo Inscrição"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "138", "Inscrição Federal"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "139", "Inscrição Estadual"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "140", "Inscrição Municipal"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "141", "Código Atividade Federal"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "142", "Atividade Federal"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "143", "Tipo Registro"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "144", "Número Registro"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "145", "Data Registro"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "146", "Data Inicio Atividades"},
    {"Empresa\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "147", "Enquadramento Comercial"},
    {"Estabelecimento\\Razão Social", TnOrigemCampoContrato::RuvEmp, "96", "Código"},
    {"Estabelecimento\\Razão Social", TnOrigemCampoContrato::RuvEmp, "97", "Nome"},
    {"Estabelecimento\\Razão Social", TnOrigemCampoContrato::RuvEmp, "98", "Nome Maiúsculo"},
    {"Estabelecimento\\Razão Social", TnOrigemCampoContrato::RuvEmp, "99", "Nome Fantasia"},
    {"Estabelecimento\\Razão Social", TnOrigemCampoContrato::RuvEmp, "120", "Nome Fantasia Maiúsculo"},
    {"Estabelecimento\\Endereço", TnOrigemCampoContrato::RuvEmp, "100", "Logradouro Endereço"},
    {"Estabelecimento\\Endereço", TnOrigemCampoContrato::RuvEmp, "101", "Endereço"},
    {"Estabelecimento\\Endereço", TnOrigemCampoContrato::RuvEmp, "102", "Número Endereço"},
    {"Estabelecimento\\Endereço", TnOrigemCampoContrato::RuvEmp, "103", "Complemento Endereço"},
    {"Estabelecimento\\Endereço", TnOrigemCampoContrato::RuvEmp, "104", "Bairro"},
    {"Estabelecimento\\Endereço", TnOrigemCampoContrato::RuvEmp, "105", "Estado"},
    {"Estabelecimento\\Endereço", TnOrigemCampoContrato::RuvEmp, "106", "Nome do Município"},
    {"Estabelecimento\\Endereço", TnOrigemCampoContrato::RuvEmp, "107", "Cep"},
    {"Estabelecimento\\Endereço", TnOrigemCampoContrato::RuvEmp, "108", "Telefone (DDD-Fone)"},
    {"Estabelecimento\\Endereço", TnOrigemCampoContrato::RuvEmp, "109", "E-mail"},
    {"Estabelecimento\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "110", "Tipo Inscrição"},
    {"Estabelecimento\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "111", "Inscrição Federal"},
    {"Estabelecimento\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "112", "Inscrição Estadual"},
    {"Estabelecimento\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "113", "Inscrição Municipal"},
    {"Estabelecimento\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "114", "Código Atividade Federal"},
    {"Estabelecimento\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "115", "Atividade Federal"},
    {"Estabelecimento\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "116", "Tipo Registro"},
    {"Estabelecimento\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "117", "Número Registro"},
    {"Estabelecimento\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "118", "Data Registro"},
    {"Estabelecimento\\Inscrições e Atividades", TnOrigemCampoContrato::RuvEmp, "119", "Data Inicio Atividades"},
    {"Responsáveis\\Contador Responsável Federal", TnOrigemCampoContrato::RuvEmp, "172", "Nome"},
    {"Responsáveis\\Contador Responsável Federal", TnOrigemCampoContrato::RuvEmp, "173", "Nome Maiúsculo"},
    {"Responsáveis\\Contador Responsável Federal", TnOrigemCampoContrato::RuvEmp, "174", "Inscrição Federal"},
    {"Responsáveis\\Contador Responsável Federal", TnOrigemCampoContrato::RuvEmp, "175", "CRC"},
    {"Responsáveis\\Contador Responsável Federal", TnOrigemCampoContrato::RuvEmp, "176", "Título Profissional"},
    {"Responsáveis\\Sócio Responsável Federal", TnOrigemCampoContrato::RuvEmp, "177", "Nome Sócio"},
    {"Responsáveis\\Sócio Responsável Federal", TnOrigemCampoContrato::RuvEmp, "178", "Nome maiúsculo"},
    {"Responsáveis\\Sócio Responsável Federal", TnOrigemCampoContrato::RuvEmp, "179", "Tipo Inscrição"},
    {"Responsáveis\\Sócio Responsável Federal", TnOrigemCampoContrato::RuvEmp, "180", "Inscrição Federal"},
    {"Responsáveis\\Sócio Responsável Federal", TnOrigemCampoContrato::RuvEmp, "181", "Cargo"},
    {"Responsáveis\\Sócio Responsável Federal", TnOrigemCampoContrato::RuvEmp, "182", "Responsável/Preposto - Empresa"},
    {"Responsáveis\\Sócio Responsável Federal", TnOrigemCampoContrato::RuvEmp, "183", "Responsável/Preposto - Filial"},
    {"Outras - Locais e Testemunhas", TnOrigemCampoContrato::RuvEmp, "184", "Local Empresa por extenso"},
    {"Outras - Locais e Testemunhas", TnOrigemCampoContrato::RuvEmp, "185", "Local Filial por extenso"},
    {"Outras - Locais e Testemunhas", TnOrigemCampoContrato::Parametro, "pTestemunha1", "Testemunha 1"},
    {"Outras - Locais e Testemunhas", TnOrigemCampoContrato::Parametro, "pTestemunha2", "Testemunha 2"},
    {"Outras - Locais e Testemunhas", TnOrigemCampoContrato::Parametro, "pcpfTestemunha1", "CPF Testemunha 1"},
    {"Outras - Locais e Testemunhas", TnOrigemCampoContrato::Parametro, "pcpfTestemunha2", "CPF Testemunha 2"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "2", "Nome"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "3", "Nome Maiúsculo"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "4", "Nascimento"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "5", "UF Nascimento"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "6", "Município Nascimento"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "7", "Estado Civil"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "8", "Pais Origem (Estrangeiro)"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "9", "Nacionalidade"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "10", "Data Naturalização"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "11", "Data Chegada"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "12", "Visto"},
    {"Funcionário\\Cadastro\\Geral", TnOrigemCampoContrato::RuvEmp, "236", "Nome Social"},
    {"Funcionário\\Cadastro\\Dependente\\Mãe", TnOrigemCampoContrato::RuvEmp, "223", "Nome"},
    {"Funcionário\\Cadastro\\Dependente\\Mãe", TnOrigemCampoContrato::RuvEmp, "224", "Inscr. Federal"},
    {"Funcionário\\Cadastro\\Dependente\\Pai", TnOrigemCampoContrato::RuvEmp, "234", "Nome"},
    {"Funcionário\\Cadastro\\Dependente\\Pai", TnOrigemCampoContrato::RuvEmp, "235", "Inscr. Federal"},
    {"Funcionário\\Cadastro\\Dependente\\Cônjuge", TnOrigemCampoContrato::RuvEmp, "225", "Nome"},
    {"Funcionário\\Cadastro\\Dependente\\Cônjuge", TnOrigemCampoContrato::RuvEmp, "226", "Inscr. Federal"},
    {"Funcionário\\Cadastro\\Dependente\\Filhos", TnOrigemCampoContrato::Dependentes, "1", "Nome, CPF e Data de Nascimento"},
    {"Funcionário\\Cadastro\\Dependente\\Filhos", TnOrigemCampoContrato::Dependentes, "2", "Nome e CPF"},
    {"Funcionário\\Cadastro\\Dependente\\Filhos", TnOrigemCampoContrato::Dependentes, "3", "Nome e Data de Nascimento"},
    {"Funcionário\\Cadastro\\Dependente\\Filhos", TnOrigemCampoContrato::Dependentes, "4", "Nome"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "13", "CTPS/Série CTPS"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "218", "UF CTPS"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "17", "PIS"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "18", "CPF"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "19", "Número Inscrição INSS"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "20", "RG"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "21", "Orgão Emissor RG/UF"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "22", "Data Emissão RG"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "23", "CNH"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "24", "Categoria CNH"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "25", "Data Expedição CNH"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "26", "Validade CNH"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "27", "Numero Reg. Cons. Prof."},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "28", "Data Reg. Cons. Prof."},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "29", "Validade Reg. Cons. Prof."},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "29", "Orgão Emissor RNE"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "30", "Data Expedição RNE"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "31", "Validade RNE"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "194", "Número RNE"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "195", "Conselho Profissional"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "219", "Número do título de Eleitor"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "220", "Zona Eleitoral"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "221", "Seção Eleitoral"},
    {"Funcionário\\Cadastro\\Documentos", TnOrigemCampoContrato::RuvEmp, "222", "Grau de Instrução"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "32", "Logradouro"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "33", "Endereço"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "34", "Número"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "35", "Complemento"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "36", "Bairro"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "37", "UF"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "38", "Município"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "39", "CEP"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "40", "Telefone (DDD-Fone)"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "41", "Celular (DDD-Celular)"},
    {"Funcionário\\Cadastro\\Endereço", TnOrigemCampoContrato::RuvEmp, "42", "E-mail"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "1", "Código do funcionário"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "43", "Data de Admissão"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "44", "Data de Admissão(Transferência entrada)"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "45", "Dias Contrato Experiência"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "46", "Dias Prorrogação Contrato Experiência"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "47", "Data Início Contrato Experiência"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "48", "Data Fim Contrato Experiência"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "49", "Data Início Prorrogação Contrato Experiência"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "50", "Data Fim Prorrogação Contrato Experiência"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "51", "Data dia seguinte Prorrogação Cont. Exp."},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "52", "Chapeira"},
    {"Funcionário\\Contrato\\Registro", TnOrigemCampoContrato::RuvEmp, "240", "Matrícula eSocial"},
    {"Funcionário\\Históricos\\Primeiro Salário", TnOrigemCampoContrato::RuvEmp, "53", "Tipo Salário"},
    {"Funcionário\\Históricos\\Primeiro Salário", TnOrigemCampoContrato::RuvEmp, "54", "Salário"},
    {"Funcionário\\Históricos\\Primeiro Salário", TnOrigemCampoContrato::RuvEmp, "55", "Salário e Adicional"},
    {"Funcionário\\Históricos\\Primeiro Salário", TnOrigemCampoContrato::RuvEmp, "56", "Complemento"},
    {"Funcionário\\Históricos\\Primeiro Salário", TnOrigemCampoContrato::RuvEmp, "57", "Antecipação"},
    {"Funcionário\\Históricos\\Primeiro Salário", TnOrigemCampoContrato::RuvEmp, "208", "Salário por extenso"},
    {"Funcionário\\Históricos\\Primeiro Salário", TnOrigemCampoContrato::RuvEmp, "209", "Salário e adicional por extenso"},
    {"Funcionário\\Históricos\\Último Salário", TnOrigemCampoContrato::RuvEmp, "58", "Tipo Salário"},
    {"Funcionário\\Históricos\\Último Salário", TnOrigemCampoContrato::RuvEmp, "59", "Salário"},
    {"Funcionário\\Históricos\\Último Salário", TnOrigemCampoContrato::RuvEmp, "60", "Salário e Adicional"},
    {"Funcionário\\Históricos\\Último Salário", TnOrigemCampoContrato::RuvEmp, "61", "Complemento"},
    {"Funcionário\\Históricos\\Último Salário", TnOrigemCampoContrato::RuvEmp, "62", "Antecipação"},
    {"Funcionário\\Históricos\\Último Salário", TnOrigemCampoContrato::RuvEmp, "210", "Salário por extenso"},
    {"Funcionário\\Históricos\\Último Salário", TnOrigemCampoContrato::RuvEmp, "211", "Salário e adicional por extenso"},
    {"Funcionário\\Históricos\\Salário Data Emissão", TnOrigemCampoContrato::RuvEmp, "63", "Tipo Salário"},
    {"Funcionário\\Históricos\\Salário Data Emissão", TnOrigemCampoContrato::RuvEmp, "64", "Salário"},
    {"Funcionário\\Históricos\\Salário Data Emissão", TnOrigemCampoContrato::RuvEmp, "65", "Salário e Adicional"},
    {"Funcionário\\Históricos\\Salário Data Emissão", TnOrigemCampoContrato::RuvEmp, "66", "Complemento"},
    {"Funcionário\\Históricos\\Salário Data Emissão", TnOrigemCampoContrato::RuvEmp, "67", "Antecipação"},
    {"Funcionário\\Históricos\\Salário Data Emissão", TnOrigemCampoContrato::RuvEmp, "212", "Salário por extenso"},
    {"Funcionário\\Históricos\\Salário Data Emissão", TnOrigemCampoContrato::RuvEmp, "213", "Salário e adicional por extenso"},
    {"Funcionário\\Históricos\\Primeira Escala", TnOrigemCampoContrato::RuvEmp, "68", "Mensal"},
    {"Funcionário\\Históricos\\Primeira Escala", TnOrigemCampoContrato::RuvEmp, "69", "Semanal"},
    {"Funcionário\\Históricos\\Primeira Escala", TnOrigemCampoContrato::RuvEmp, "70", "Diária"},
    {"Funcionário\\Históricos\\Primeira Escala", TnOrigemCampoContrato::RuvEmp, "196", "Detalhado (courier new)"},
    {"Funcionário\\Históricos\\Primeira Escala", TnOrigemCampoContrato::RuvEmp, "197", "Resumo"},
    {"Funcionário\\Históricos\\Primeira Escala", TnOrigemCampoContrato::RuvEmp, "198", "Resumo c/intervalo"},
    {"Funcionário\\Históricos\\Primeira Escala", TnOrigemCampoContrato::RuvEmp, "231", "Resumo Horário Ini/Fim c/intervalo"},
    {"Funcionário\\Históricos\\Primeira Escala", TnOrigemCampoContrato::RuvEmp, "237", "Descrição Jornada eSocial"},
    {"Funcionário\\Históricos\\Última Escala", TnOrigemCampoContrato::RuvEmp, "71", "Mensal"},
    {"Funcionário\\Históricos\\Última Escala", TnOrigemCampoContrato::RuvEmp, "72", "Semanal"},
    {"Funcionário\\Históricos\\Última Escala", TnOrigemCampoContrato::RuvEmp, "73", "Diária"},
    {"Funcionário\\Históricos\\Última Escala", TnOrigemCampoContrato::RuvEmp, "199", "Detalhado (courier new)"},
    {"Funcionário\\Históricos\\Última Escala", TnOrigemCampoContrato::RuvEmp, "200", "Resumo"},
    {"Funcionário\\Históricos\\Última Escala", TnOrigemCampoContrato::RuvEmp, "201", "Resumo c/intervalo"},
    {"Funcionário\\Históricos\\Última Escala", TnOrigemCampoContrato::RuvEmp, "232", "Resumo Horário Ini/Fim c/intervalo"},
    {"Funcionário\\Históricos\\Última Escala", TnOrigemCampoContrato::RuvEmp, "238", "Descrição Jornada eSocial"},
    {"Funcionário\\Históricos\\Escala na Data Emissão", TnOrigemCampoContrato::RuvEmp, "74", "Mensal"},
    {"Funcionário\\Históricos\\Escala na Data Emissão", TnOrigemCampoContrato::RuvEmp, "75", "Semanal"},
    {"Funcionário\\Históricos\\Escala na Data Emissão", TnOrigemCampoContrato::RuvEmp, "76", "Diária"},
    {"Funcionário\\Históricos\\Escala na Data Emissão", TnOrigemCampoContrato::RuvEmp, "202", "Detalhado (courier new)"},
    {"Funcionário\\Históricos\\Escala na Data Emissão", TnOrigemCampoContrato::RuvEmp, "203", "Resumo"},
    {"Funcionário\\Históricos\\Escala na Data Emissão", TnOrigemCampoContrato::RuvEmp, "204", "Resumo c/intervalo"},
    {"Funcionário\\Históricos\\Escala na Data Emissão", TnOrigemCampoContrato::RuvEmp, "233", "Resumo Horário Ini/Fim c/intervalo"},
    {"Funcionário\\Históricos\\Escala na Data Emissão", TnOrigemCampoContrato::RuvEmp, "239", "Descrição Jornada eSocial"},
    {"Funcionário\\Históricos\\Primeiro Cargo", TnOrigemCampoContrato::RuvEmp, "77", "Descrição"},
    {"Funcionário\\Históricos\\Primeiro Cargo", TnOrigemCampoContrato::RuvEmp, "78", "CBO"},
    {"Funcionário\\Históricos\\Primeiro Cargo", TnOrigemCampoContrato::RuvEmp, "79", "Descrição CBO"},
    {"Funcionário\\Históricos\\Último Cargo", TnOrigemCampoContrato::RuvEmp, "80", "Descrição"},
    {"Funcionário\\Históricos\\Último Cargo", TnOrigemCampoContrato::RuvEmp, "81", "CBO"},
    {"Funcionário\\Históricos\\Último Cargo", TnOrigemCampoContrato::RuvEmp, "82", "Descrição CBO"},
    {"Funcionário\\Históricos\\Cargo na Data Emissão", TnOrigemCampoContrato::RuvEmp, "83", "Descrição"},
    {"Funcionário\\Históricos\\Cargo na Data Emissão", TnOrigemCampoContrato::RuvEmp, "84", "CBO"},
    {"Funcionário\\Históricos\\Cargo na Data Emissão", TnOrigemCampoContrato::RuvEmp, "85", "Descrição CBO"},
    {"Funcionário\\Históricos\\Primeiro Organograma", TnOrigemCampoContrato::RuvEmp, "86", "Código"},
    {"Funcionário\\Históricos\\Primeiro Organograma", TnOrigemCampoContrato::RuvEmp, "87", "Descrição"},
    {"Funcionário\\Históricos\\Último Organograma", TnOrigemCampoContrato::RuvEmp, "88", "Código"},
    {"Funcionário\\Históricos\\Último Organograma", TnOrigemCampoContrato::RuvEmp, "89", "Descrição"},
    {"Funcionário\\Históricos\\Organograma na Data de Emissão", TnOrigemCampoContrato::RuvEmp, "90", "Código"},
    {"Funcionário\\Históricos\\Organograma na Data de Emissão", TnOrigemCampoContrato::RuvEmp, "91", "Descrição"},
    {"Funcionário\\Históricos\\Sindicato", TnOrigemCampoContrato::RuvEmp, "227", "Nome"},
    {"Funcionário\\Históricos\\Sindicato", TnOrigemCampoContrato::RuvEmp, "228", "Sigla"},
    {"Funcionário\\Históricos\\Sindicato", TnOrigemCampoContrato::RuvEmp, "229", "Código Entidade"},
    {"Funcionário\\Históricos\\Sindicato", TnOrigemCampoContrato::RuvEmp, "230", "Inscrição Federal"},
    {"Funcionário\\Históricos\\Anotações Ficha Registro", TnOrigemCampoContrato::Anotacoes, "1", "Anotações Ficha Registro - Todas"},
    {"Funcionário\\Históricos\\Anotações Ficha Registro", TnOrigemCampoContrato::Anotacoes, "2", "Anotações Ficha Registro - Data Emissão"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "186", "Data Admissão por extenso"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "187", "Data último Cargo por Extenso"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "95", "Data último Salário por extenso"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "189", "Data última Escala por Extenso"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "190", "Data Início - Prorrogação por extenso"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "191", "Data Fim - Prorrogação por extenso"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "192", "Data Seguinte - Fim da Prorrogação por extenso"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "193", "Data Admissão(Transferência por Extenso)"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "205", "Data Fim contrato Experiência por Extenso"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "206", "Data Emissão"},
    {"Funcionário\\Datas Diversas", TnOrigemCampoContrato::RuvEmp, "207", "Data Emissão por Extenso"},
    {"", TnOrigemCampoContrato::QuebraPagina, "", ""},
}};
// clang-format on

bool Entre(int n, int de, int ate) { return n >= de && n <= ate; }

// A name for the command line's insertion (unique in the menu).
std::string NomeItem(const TnCampoContrato& c) {
  switch (c.origem) {
    case TnOrigemCampoContrato::RuvEmp: return std::string("RuvEmp") + c.chave;
    case TnOrigemCampoContrato::Parametro: return c.chave;
    case TnOrigemCampoContrato::Dependentes: return std::string("Dependentes") + c.chave;
    case TnOrigemCampoContrato::Anotacoes: return std::string("Anotacoes") + c.chave;
    case TnOrigemCampoContrato::QuebraPagina: break;
  }
  return "QuebraPagina";
}

}  // namespace

std::span<const TnCampoContrato> CamposContratoPersonalizado() { return kCampos; }

std::string LegendaCampoContrato(const TnCampoContrato& c) {
  switch (c.origem) {
    case TnOrigemCampoContrato::RuvEmp:
      // The worker's code was always written so; the report reads both.
      return std::string(std::strcmp(c.chave, "1") == 0 ? "@Var(RuvEmp;" : "@var(RuvEmp;") + c.chave + ") - " +
             c.legenda;
    case TnOrigemCampoContrato::Parametro:
      return std::string("@var(PegarValorParam;") + c.chave + ") - " + c.legenda;
    case TnOrigemCampoContrato::Dependentes:
      return std::string("@var(ruvVPegarHistoricoDependentes;") + c.chave + ") - " + c.legenda;
    case TnOrigemCampoContrato::Anotacoes:
      return std::string("@var(ruvVPegarHistoricoAnotacoes;") + c.chave + ") - " + c.legenda;
    case TnOrigemCampoContrato::QuebraPagina: break;
  }
  return kQuebraPagina;
}

std::string TokenDaLegenda(std::string_view legenda) {
  std::string token(fw::ApararEspacos(legenda.substr(0, legenda.find('-'))));
  std::erase(token, '&');
  return token;
}

bool CampoNoMenuFormulas(const TnCampoContrato& c) {
  if (c.origem == TnOrigemCampoContrato::Dependentes || c.origem == TnOrigemCampoContrato::Anotacoes ||
      c.origem == TnOrigemCampoContrato::QuebraPagina)
    return false;
  if (c.origem != TnOrigemCampoContrato::RuvEmp) return true;
  const int n = std::atoi(c.chave);
  return !(n == 1 || Entre(n, 219, 222) || n == 236 || Entre(n, 237, 240));
}

std::vector<fw::TnGrupoInsercao> GruposCamposContrato(bool soMenuFormulas) {
  std::vector<fw::TnGrupoInsercao> grupos;
  std::vector<std::string> nomes;
  for (const TnCampoContrato& c : kCampos) {
    if (soMenuFormulas && !CampoNoMenuFormulas(c)) continue;
    if (grupos.empty() || grupos.back().legenda != c.grupo) grupos.push_back({.legenda = c.grupo, .dica = {}, .itens = {}});
    const std::string legenda = LegendaCampoContrato(c);
    std::string nome = NomeItem(c);
    // The one number the tree gives twice keeps its second entry apart.
    if (std::find(nomes.begin(), nomes.end(), nome) != nomes.end()) nome += "_2";
    nomes.push_back(nome);
    grupos.back().itens.push_back({.nome = nome, .legenda = legenda, .dica = c.legenda, .texto = TokenDaLegenda(legenda)});
  }
  return grupos;
}

}  // namespace corvane
